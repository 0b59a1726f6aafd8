/*
 * Plays the battle result as two nested sequences. The window goes from its title through the
 * status block to the follow offer, the missions and the exit, while the status block steps
 * through score, experience, an optional level-up and the rewards. In both, Enter stores the step
 * and then starts it, and the end of an animation or a tap picks the next one. Score and gauge are
 * counted in OnFrame while their flags are set. The two sequences meet in PlayAnimLvUp and
 * ViewStatusAll, through which the block moves the window's own step.
 */
#include "outgame/world_boss/world_boss_result_view.h"

#include <cmath>

#include "base/format.h"
#include "core/constants/common_const.h"
#include "data/entity/card/card_detail_logic.h"
#include "engine/animation/tweener.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "outgame/quest/result/quest_result_item_list_prefab.h"
#include "outgame/quest/result/quest_result_panels.h"
#include "outgame/quest/result/quest_result_point_fade_anime.h"
#include "outgame/world_boss/world_boss_result_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/format/format_utility.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

using FormatUtility::ToStringNumber;

// The status block.

void WorldBossResultStatusView::SetUI(const ClassStatusData& data) {
  // Kept because the later steps count towards these values; what is drawn here is the standing
  // before the gain.
  viewData = data;
  const QuestResultGrowth& exp = data.exp;
  textStageName->SetText(data.strStageName);
  textScore->SetText("0");
  textLv->SetText(ToText(exp.iLvNow));
  // With 120 of 300 points the text shows 180 remaining. The cap text needs both a full gauge and
  // no requirement for the next level.
  ShowRemaining(exp.iExpNowMax - exp.iExpNow, exp.iExpNowMax == exp.iExpNow && exp.iExpNextMax == 0);
  textExpAdd->SetText("0");
  sliderExp->SetRange(0, static_cast<float>(exp.iExpNowMax));
  sliderExp->SetValue(static_cast<float>(exp.iExpNow));
  textMusicSkill->SetText("+" + ToText(data.iExpMusicSkill, "N0"));
  textPassiveSkill->SetText("+" + ToText(data.iExpPassiveSkill, "N0"));
  for (const auto& reward : data.listRewardData) {
    const auto box = Instantiate<QuestResultItemListPrefab>(ui::View<QuestResultItemListPrefab>(), transItemGrid);
    box->SetUI(reward);
    // The end of one box starts the next through EndAnimItem, so the rewards appear one after
    // another.
    box->OnEndedAnimation = Method(this, &WorldBossResultStatusView::EndAnimItem);
    box->OnShowCardDetailAction.Add([](const Shared<CardDetailParamEntity>& card) {
      PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteE);
    });
    listItemPrafab.push_back(box);
  }
  // At least 1, so that the counting speed stays above zero when nothing was gained.
  iAddNum = std::max(exp.iExpAdd, 1);
  iScoreAddCount = std::max(data.iScore, 1);
}

std::string WorldBossResultStatusView::GetTextExpRemain(const std::string& number) {
  return "<size=24>next</size> " + number;
}

std::string WorldBossResultStatusView::GetTextMaxExpRemain() {
  return std::string("<size=24>") + CommonConst::USER_LEVEL_UPPER_LIMIT_NEXT_EXP + "</size>";
}

// At the cap the number is ignored and a fixed text stands in its place.
void WorldBossResultStatusView::ShowRemaining(int remaining, bool isAtCap) {
  textNextExp->SetText(isAtCap ? GetTextMaxExpRemain() : GetTextExpRemain(ToStringNumber(remaining)));
}

void WorldBossResultStatusView::Enter(Step step) {
  // Must be set before PlayAnimStart, which switches on it.
  enumAnimViewing = step;
  PlayAnimStart();
}

void WorldBossResultStatusView::PlayAnimStart() {
  // Ends the counting sound of the step before, whether that step ran out or was skipped.
  MdwSoundMng::Instance()->StopSe(0);
  const QuestResultGrowth& exp = viewData.exp;
  switch (enumAnimViewing) {
    case Step::Score:
      animationValue = 0;
      objSkipButton->SetActive(true);
      // Only the flag is set here; OnFrame does the counting and calls EndAnim when it is done.
      isScore = true;
      if (viewData.iScore > 0) MdwSoundMng::Instance()->PlaySe("common", "se_countup");
      return;
    case Step::Exp:
      animationValue = 0;
      // During the fill iExpNow + iExpCount is the position in the gauge, and iExpAddCount is the
      // part of the gain still to come.
      iExpCount = 0;
      iExpMax = exp.iExpNowMax;
      iExpNow = exp.iExpNow;
      iExpAddCount = exp.iExpAdd;
      isExpGuage = true;
      if (exp.iExpAdd > 0) MdwSoundMng::Instance()->PlaySe("common", "se_countup");
      return;
    case Step::ExpUp:
      // If the player skips while the panel is up, the step has already moved on. The check keeps
      // the panel's late end from advancing the sequence a second time.
      resultView->PlayAnimLvUp(Guard([this] {
        if (enumAnimViewing == Step::ExpUp) EndAnim();
      }));
      return;
    case Step::Item:
      return PlayAnimItem();
    case Step::End:
      // The last step swaps the skip button for the tap hint and lets the window accept taps
      // through ViewStatusAll.
      objSkipButton->SetActive(false);
      objTouchBlock->SetActive(true);
      resultView->ViewStatusAll();
      expFadeAnime->SetUI({.musicSkill = viewData.iExpMusicSkill,
                           .passiveSkill = viewData.iExpPassiveSkill,
                           .bonus = viewData.iExpBonus});
      expFadeAnime->PlayStart();
      QuestResultFadeAnimEntity::Instance()->PlayAnim();
      return;
  }
}

void WorldBossResultStatusView::EndAnim() {
  // Chooses the step after the current one; Item and End both lead to End.
  switch (enumAnimViewing) {
    case Step::Score:
      isScore = false;
      return Enter(Step::Exp);
    case Step::Exp:
      isExpGuage = false;
      // std::exchange returns the old flag and sets it, so the level-up panel is entered once.
      // Without a level gain the flag is not touched and the rewards follow directly.
      if (viewData.exp.IsLevelUp() && !std::exchange(isPlayLvUpAnimed, true)) return Enter(Step::ExpUp);
      return Enter(Step::Item);
    case Step::ExpUp:
      return Enter(Step::Item);
    case Step::Item:
    case Step::End:
      return Enter(Step::End);
  }
}

void WorldBossResultStatusView::OnFrame() {
  // The order matters: when the score finishes, CountScore enters the experience step and sets
  // isExpGuage, so the gauge starts in the same frame.
  if (isScore) CountScore();
  if (isExpGuage) FillGauge();
}

// Any score counts up in about fStatusAnimDuration, and ends exactly on it.
void WorldBossResultStatusView::CountScore() {
  const int score = viewData.iScore;
  // The fraction is carried over so that slow counts are not lost to rounding. A frame worth 16.7
  // adds 16 and keeps 0.7; the next one reaches 17.4 and adds 17.
  animationValue += static_cast<float>(iScoreAddCount) / fStatusAnimDuration * Time::Delta();
  const int whole = static_cast<int>(std::floor(animationValue));
  animationValue -= static_cast<float>(whole);
  // Added in 64 bits and then capped, because a long frame near the top of the range could
  // overflow an int.
  iViewScore = static_cast<int>(std::min<int64_t>(int64_t{iViewScore} + whole, INT32_MAX));
  // True for a score below 1, since iScoreAddCount is at least 1. Such a score is shown at once.
  if (score < iScoreAddCount) iViewScore = score;
  const bool isDone = iViewScore >= score;
  if (isDone) iViewScore = score;
  textScore->SetText(ToStringNumber(iViewScore));
  // Comes after the text is set, because it already starts the next step.
  if (isDone) EndAnim();
}

// The gain runs into the gauge, which wraps at each level with the final level's requirement. A gauge without a
// maximum (the last level) takes the whole rest at once, which would otherwise never run out.
void WorldBossResultStatusView::FillGauge() {
  // Example: 250 of 300 points, a gain of 130, 400 for the next level and 40 points a frame. The
  // first frame reaches 290 with 90 left. The second would reach 330, so 30 go back, the gauge
  // stops at 300 and 80 are left. It wraps to 0 of 400, and two more frames fill it to 80.
  const QuestResultGrowth& exp = viewData.exp;
  animationValue += static_cast<float>(iAddNum) / fStatusAnimDuration * Time::Delta();
  const int whole = static_cast<int>(std::floor(animationValue));
  animationValue -= static_cast<float>(whole);
  // When the frame's share covers what is left, the whole rest is taken, so the remaining gain
  // does not fall below zero.
  if (iExpAddCount - whole < 1 || iExpMax <= 0) {
    iExpCount += iExpAddCount;
    iExpAddCount = 0;
  } else {
    iExpAddCount -= whole;
    iExpCount += whole;
  }
  // The part above the maximum returns to the remaining gain, so no points are lost at a level
  // boundary.
  if (iExpMax > 0 && iExpNow + iExpCount >= iExpMax) {
    iExpAddCount += iExpNow + iExpCount - iExpMax;
    iExpCount = iExpMax - iExpNow;
  }
  sliderExp->SetValue(static_cast<float>(iExpNow + iExpCount));
  const int remaining = iExpMax - iExpNow;
  ShowRemaining(remaining - iExpCount, remaining == iExpCount && exp.iExpNextMax == 0);
  textExpAdd->SetText(ToStringNumber(exp.iExpAdd - iExpAddCount));
  // Wraps just when gain is left over. A gauge that fills exactly falls through to the end below,
  // where ShowFinalExp sets the final level.
  if (iExpMax > 0 && iExpNow + iExpCount == iExpMax && iExpAddCount > 0) {
    // The first wrap already shows the final level: going from 5 to 8, the number jumps to 8 and
    // stays there for the later wraps.
    textLv->SetText(ToText(exp.iLvNext));
    iExpCount = 0;
    iExpMax = exp.iExpNextMax;
    iExpNow = 0;
    sliderExp->SetRange(0, static_cast<float>(iExpMax));
    sliderExp->SetValue(0);
  }
  // The wraps use the final level's requirement, so the fill ends on the player's real standing.
  if (iExpAddCount == 0) {
    ShowFinalExp();
    EndAnim();
  }
}

// Draws the end state from the result data and not from the running counters, so a fill that ran
// out and one that was skipped end on the same picture.
void WorldBossResultStatusView::ShowFinalExp() {
  const QuestResultGrowth& exp = viewData.exp;
  textLv->SetText(ToText(exp.iLvNext));
  const int remaining = exp.iExpNextMax - exp.iExpNext;
  ShowRemaining(remaining, exp.iExpNextMax == 0 && remaining == 0);
  textExpAdd->SetText(ToText(exp.iExpAdd));
  sliderExp->SetRange(0, static_cast<float>(exp.iExpNextMax));
  sliderExp->SetValue(static_cast<float>(exp.iExpNext));
}

void WorldBossResultStatusView::PlayAnimItem() {
  // Also covers a battle without rewards: an empty list ends the step at once.
  if (iItemAnimCount >= listItemPrafab.size()) return EndAnim();
  listItemPrafab[iItemAnimCount]->PlayAnim();
}

void WorldBossResultStatusView::EndAnimItem() {
  // A box may report its end after a skip has left the step; counting it then would start the last
  // step again.
  if (enumAnimViewing != Step::Item) return;
  ++iItemAnimCount;
  PlayAnimItem();
}

void WorldBossResultStatusView::OnClickAnimSkip() {
  // A skip finishes the current step and enters the next, so it does not jump over the whole
  // sequence.
  switch (enumAnimViewing) {
    case Step::Score:
      textScore->SetText(ToStringNumber(viewData.iScore));
      // Without clearing the flag OnFrame would go on counting over the final score.
      isScore = false;
      return Enter(Step::Exp);
    case Step::Exp:
    case Step::ExpUp:
      // Shared by the fill and the level-up. A skip during the fill still shows the panel after a
      // level gain; a skip during the panel finds the flag set and goes on to the rewards.
      isExpGuage = false;
      ShowFinalExp();
      if (viewData.exp.IsLevelUp() && !std::exchange(isPlayLvUpAnimed, true)) return Enter(Step::ExpUp);
      return Enter(Step::Item);
    case Step::Item:
      // The boxes not yet reached are skipped too, so the whole row is finished before the last
      // step.
      for (const auto& box : listItemPrafab) box->SkipAnim();
      return Enter(Step::End);
    case Step::End:
      return;
  }
}

void WorldBossResultStatusView::PlayFadeAnim() {
  for (const auto& box : listItemPrafab) box->PlayFadeAnim();
}

// The window.

void WorldBossResultView::SetUI(const ClassRsultViewData& data) {
  viewData = data;
  enumViewing = EnumViewing::Title;
  statusView->SetUI(data.viewStatusData);
  // The follow popup and the level-up panel are filled just when this result will show them.
  if (data.viewFriendData.isNewFriend) friendPopup->SetUI(data.viewFriendData);
  if (data.viewStatusData.exp.IsLevelUp()) {
    lvUpView->SetUI(data.viewStatusData.levelUp);
    controller->LoadLeaderCard();
  }
}

void WorldBossResultView::InitAnim() { statusView->InitAnim(); }

void WorldBossResultView::SetUILvUpImage(const std::string& name) { lvUpView->SetUIUnitImage(name); }

void WorldBossResultView::Enter(EnumViewing step) {
  enumViewing = step;
  PlayAnim();
}

void WorldBossResultView::PlayAnim() {
  switch (enumViewing) {
    case EnumViewing::Title:
      return tweenTitle->PlayForward();
    case EnumViewing::Status:
      return statusView->PlayAnimStart();
    case EnumViewing::LvUp:
      statusView->EndAnim();
      objTouchScreen->SetActive(true);
      return;
    case EnumViewing::Friend:
      PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, friendPopup->Object(), "",
                                          Method(this, &WorldBossResultView::GoFollow));
      return;
    case EnumViewing::Mission:
      return OpenMissions();
    // Nothing to play: ViewStatusAll has started the fade itself, and End waits for a tap or has
    // already left.
    case EnumViewing::StatusAll:
    case EnumViewing::End:
      return;
  }
}

void WorldBossResultView::EndAnimTitle() { Enter(EnumViewing::Status); }

void WorldBossResultView::EndAnimStatus() { objTouchScreen->SetActive(true); }

void WorldBossResultView::OnClickTouchScreen() {
  objTouchScreen->SetActive(true);
  // The place where taps move the window on. From the status a tap goes to the follow offer if
  // there is one, otherwise to the missions or out. During the title and the level-up panel it
  // changes nothing.
  switch (enumViewing) {
    case EnumViewing::Status:
    case EnumViewing::StatusAll:
      if (viewData.viewFriendData.isNewFriend) return Enter(EnumViewing::Friend);
      return GoToMissionsOrEnd();
    case EnumViewing::Friend:
      return GoToMissionsOrEnd();
    case EnumViewing::Mission:
      // A tap here only marks the end; the tap after it leaves.
      enumViewing = EnumViewing::End;
      return;
    case EnumViewing::End:
      return Finish();
    case EnumViewing::Title:
    case EnumViewing::LvUp:
      return;
  }
}

void WorldBossResultView::GoToMissionsOrEnd() {
  // The missions may come from the battle or from the follow just made, whose titles arrive after
  // SetUI.
  if (viewData.isMission || !friendMissionMessage.empty()) return Enter(EnumViewing::Mission);
  Finish();
}

void WorldBossResultView::Finish() {
  // Set before the scene change is requested, so the window no longer stands at an earlier step.
  enumViewing = EnumViewing::End;
  controller->OnClickTouch();
}

// The level-up panel plays while the status waits for it.
void WorldBossResultView::PlayAnimLvUp(Callback<> endCallback) {
  enumViewing = EnumViewing::LvUp;
  lvUpView->PlayAnim(Guard([this, endCallback] {
    // Goes back to Status just if the panel is still current. If skips have brought the window to
    // StatusAll meanwhile, resetting it would undo that step.
    if (enumViewing == EnumViewing::LvUp) enumViewing = EnumViewing::Status;
    endCallback();
  }));
}

void WorldBossResultView::ViewStatusAll() {
  // Called by the last step of the status block, which is how the window learns that the block is
  // done.
  enumViewing = EnumViewing::StatusAll;
  statusView->PlayFadeAnim();
  EndAnimStatus();
}

void WorldBossResultView::GoFollow() {
  // After a follow the controller comes back through OnClickTouchScreen once the request has
  // succeeded. Without one the window moves on directly.
  if (friendPopup->IsSelectedFollow) return controller->OnClickFollow();
  OnClickTouchScreen();
}

void WorldBossResultView::OpenMissions() {
  // A copy, so that adding the follow's titles leaves the battle's own list unchanged. The
  // battle's titles come first.
  std::vector<std::string> titles = viewData.strMission;
  seq::Append(titles, friendMissionMessage);
  PopupManager::Instance()->OpenMission(titles, Guard([this] {
                                          // Set before the touch, which then finishes the screen;
                                          // in the Mission step the same call would just mark the
                                          // end and wait for another tap.
                                          enumViewing = EnumViewing::End;
                                          OnClickTouchScreen();
                                        }));
}

}  // namespace Lumo
