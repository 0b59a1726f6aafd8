/*
 * Fills the regular arena screen from a ClassData record and forwards the player's taps to the
 * controller. SetUI comes first, because it stores the streak length at which the bonus starts,
 * and the later streak updates compare against it. SetUIWInContinueTime then switches between a
 * running and an expired streak window. While the window runs, StartAnim and EndAnim hand over to
 * each other through isAnimCount. The medal shop works the same way: SetShopData stores the owned
 * count on which UpdateMedalNum builds.
 */
#include "outgame/arena/pvp_view.h"

#include <cmath>

#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_logic.h"
#include "data/master/records/pvp.h"
#include "data/player/user_inventory_manager.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_controller.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_reward_list_view.h"
#include "screen/format/format_utility.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"
#include "screen/widget/button_ext.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

constexpr Color kGreyLabel{0.6f, 0.6f, 0.6f, 1};
constexpr float kRewardIconScale = 0.6f;

// Tolerates an absent group, so the streak code can call it without checking its references.
void SetAlpha(const Ref<SceneObject>& group, float alpha) {
  if (group) SetAlphaOf(*group, alpha);
}

// Null when the group is absent; callers test the result and then skip the fade.
Ref<TweenAlpha> FadeOf(const Ref<SceneObject>& group) { return group ? group->GetComponent<TweenAlpha>() : nullptr; }

}  // namespace

void PvpView::OnClickSerachEnemy() { controller->OnClickSerachEnemy(); }
void PvpView::OnClickPartyEdit() { controller->OnClickPartyEdit(); }
void PvpView::OnClickRanking() { controller->ShowRank(); }
void PvpView::OnClickReward() { controller->ShowRewardList(); }
void PvpView::OnClickRewardGet() { controller->OnClickRewardGet(); }
void PvpView::PlayConformSE() { UiSound::PlayConfirm(); }

void PvpView::SetUI(const ClassData& data) {
  // Must be stored before SetUIWinContinue runs below, since SetActiveBonusBlock reads it to
  // choose the bonus block.
  iStartBonusVictoryCount = data.iStartBonusVictoryCount;
  textAreaP->SetText(FormatUtility::ToStringNumber(data.iAreaP));
  textBattleNum->SetText(FormatUtility::ToStringNumber(data.iBattleNum));
  textWinNum->SetText(FormatUtility::ToStringNumber(data.iWinNum));
  textLoseNum->SetText(FormatUtility::ToStringNumber(data.iLoseNum));
  // The value is printed as it comes, with no scaling, so the caller supplies it as a percentage.
  textWinRange->SetText(ToText(data.fWinRange) + "%");
  textRanking->SetText(data.strRanking);
  SetUIRankIcon(data);
  SetUIWinContinue(data.iWinContinue, data.iWinNextBonus, true);
  setNextRankReward(data.nextRewardList);
}

void PvpView::SetUIRankIcon(const ClassData& data) {
  using Symbol = PvpUtility::LimitedArenaSymbolType;
  // The limited-arena badge shows for these two symbols alone. For other values both of its images
  // are hidden and keep whatever picture they had.
  const bool hasSymbol = data.limitedArenaSymbolType == static_cast<int>(Symbol::SS) ||
                         data.limitedArenaSymbolType == static_cast<int>(Symbol::GrandMaster);
  imageLimitedArenaRankBg->Object()->SetActive(hasSymbol);
  imageLimitedArenaRankNo->Object()->SetActive(hasSymbol);
  if (data.limitedArenaSymbolType == static_cast<int>(Symbol::SS)) {
    PvPRankEntity::ShowEntry(imageLimitedArenaRankBg, imageLimitedArenaRankNo, PvpUtility::limitedArenaSSRankNo,
                             PvpUtility::limitedArenaSSRankImageNo);
  } else if (data.limitedArenaSymbolType == static_cast<int>(Symbol::GrandMaster)) {
    PvPRankEntity::ShowEntry(imageLimitedArenaRankBg, imageLimitedArenaRankNo, PvpUtility::limitedArenaGMRankNo, -1);
  }
  // A rank number of 0 is passed on as -1, the same value that the GrandMaster badge passes for
  // its number.
  PvPRankEntity::ShowEntry(imageRankBg, imageRankNo, data.enumRank, data.iRankNo == 0 ? -1 : data.iRankNo);
}

void PvpView::SetUIWinContinue(int winContinue, int bonus, bool) {
  textWinContinue->SetText(ToText(winContinue));
  // Makes the count visible at once, even if a fade had left its group transparent.
  SetAlpha(objCountGroup, 1);
  SetActiveBonusBlock(winContinue, bonus, true);
}

void PvpView::SetActiveBonusBlock(int winContinue, int bonus, bool isActive) {
  // The threshold is inclusive: with a start count of 3, a streak of 3 already turns the bonus
  // block on. A false isActive forces the off block however long the streak is.
  const bool isOn = winContinue >= iStartBonusVictoryCount && isActive;
  objBonusOn->SetActive(isOn);
  objBonusOff->SetActive(!isOn);
  if (isOn) {
    textBonus->SetText(ToText(bonus) + "P");
  } else {
    textNeedWin->SetText(ToText(iStartBonusVictoryCount - winContinue + 1));
  }
}

// Once the window has passed, the view shows no streak although the stored one is unchanged.
void PvpView::SetUIWInContinueTime(bool isActive, const std::string& time, int winContinue, int bonus) {
  // This may run every frame, so isWinContinueAnim holds the previous call's state and the fades
  // start once, on the change, while the time text is refreshed on each call.
  if (winContinue > 0 && isActive) {
    if (!isWinContinueAnim) StartRoutine(StartAnim());
    textWinContinueTime->SetText(time);
  } else {
    // Stopping is also done on the change alone, but the zero streak and the off block are written
    // on each call.
    if (isWinContinueAnim) {
      StopAnim();
      textWinContinueTime->SetText("00:00");
    }
    // Passing a streak of 0 makes the off block count the wins from the beginning again. The
    // caller's winContinue is not touched.
    SetActiveBonusBlock(0, 0, false);
    textWinContinue->SetText("0");
  }
  isWinContinueAnim = isActive;
}

// The count and the window's time take turns: each fade's end starts the other.
Routine PvpView::StartAnim() {
  co_await NextFrame();
  // When isAnimCount is true it is the time group that fades in. The flag starts false, so the
  // count is shown first.
  const auto showing = isAnimCount ? objTimeGroup : objCountGroup;
  const auto hidden = isAnimCount ? objCountGroup : objTimeGroup;
  SetAlpha(hidden, 0);
  if (const auto fade = FadeOf(showing)) {
    // A fade that has already played stands at its end, so it is rewound before it plays again.
    fade->ResetToBeginning();
    fade->PlayForward();
  }
}

void PvpView::EndAnim() {
  // A fade that ends after the window has closed must not start the next one, or the alternation
  // would go on.
  if (!isWinContinueAnim) return;
  isAnimCount = !isAnimCount;
  StartRoutine(StartAnim());
}

void PvpView::StopAnim() {
  for (const auto& group : {objCountGroup, objTimeGroup}) {
    // The fades are disabled before the alphas are set below, as a running fade would overwrite
    // them.
    if (const auto fade = FadeOf(group)) fade->SetEnabled(false);
  }
  SetAlpha(objTimeGroup, 0);
  SetAlpha(objCountGroup, 1);
}

void PvpView::SetUIRemainTime(const std::string& text) {
  // An empty text means that the term's results are being counted; otherwise the text is placed
  // into the remaining-time phrase.
  textRemainTime->SetText(text.empty() ? Localize("現在集計中") : Localize("終了まで{0}", text));
}

void PvpView::SetUIRewardGetTime(bool isDone, const std::string& text) {
  textRewardTime->SetText(text);
  // No time text counts as nothing to collect, so an empty text gives the same off state as a
  // reward already taken.
  const bool isOff = isDone || text.empty();
  objRewardTime->SetActive(!isOff);
  objRewardOn->SetActive(!isOff);
  objRewardOff->SetActive(isOff);
}

void PvpView::SetSearchButtonImage(bool isOn) {
  // The ButtonExt is optional; the two colours below change with or without it.
  if (const auto ext = imageSearchButton->Object()->GetComponent<ButtonExt>()) ext->SetActiveMaterial(isOn);
  imageSearchButton->color = isOn ? Color::White() : kGreyLabel;
  textSearch->color = isOn ? Color::White() : kGreyLabel;
}

void PvpView::SetAlphaPartyEditButton(bool isGrey) {
  if (imagePartyEditButton) CardLogic::updateButtonAlpha(imagePartyEditButton, isGrey, 0.5f);
}

// Remembers the owned count at this moment. It is not read from the inventory again until the next
// call.
void PvpView::SetShopData(int itemMstId) {
  ShowPicture(imageShopIcon, Format("Asset/Image/Item/mini/{0}.png", itemMstId));
  iMedalNum = UserInventoryManager::Instance()->NumItem(itemMstId);
  textMedalNum->SetText(FormatUtility::ToStringNumber(iMedalNum));
}

// The sum is shown but not stored, so calls do not add up: with 10 medals, calling this twice with
// 3 shows 13 both times.
void PvpView::UpdateMedalNum(int count) { textMedalNum->SetText(FormatUtility::ToStringNumber(iMedalNum + count)); }

void PvpView::setNextRankReward(const SharedList<PvpRankRewardMstRecord>& rewards) {
  // An empty list hides the whole block, yet the slots are still refilled below, so they do not
  // keep the previous rank's rewards.
  objNextRank->SetActive(!rewards.empty());
  FillRewardSlots(rewardSlots, rewardLongTaps, RewardIconsOf(rewards), rewardCardDetailData, kRewardIconScale);
}

void PvpView::StandParty(const std::vector<ArenaPartyStands::AvatarData>& avatars, const Ref<SceneObject>& parent) {
  partyStands->Stand(avatars, parent);
}

}  // namespace Lumo
