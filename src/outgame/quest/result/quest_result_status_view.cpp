/*
 * Plays the gains as a chain of steps. SetUI shows the figures from before the battle and makes
 * the boxes; PlayAnimStart then plays the step in enumAnimViewing, and a step that finishes
 * reports to EndStep, from where EndAnim picks the next. A tap on skip sets the figures to their
 * final values and jumps ahead instead. Money runs beside the steps: boxes report what they gave,
 * and OnFrame counts the shown sum up to it.
 */
#include "outgame/quest/result/quest_result_status_view.h"

#include <cmath>

#include "base/format.h"
#include "core/constants/ui_messages.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/reward/present_utility.h"
#include "data/master/card_growth_repositories.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "outgame/quest/auto_lap/auto_lap_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/result/quest_result_item_list_prefab.h"
#include "outgame/quest/result/quest_result_kiwami_view.h"
#include "outgame/quest/result/quest_result_point_fade_anime.h"
#include "outgame/quest/result/quest_result_view.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/format/format_utility.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

using FormatUtility::ToStringNumber;

namespace {

// The experience that a level passed on the way takes, by the level table.
int ExpToPass(int level, int fallback) {
  const auto row = UserLevelMstModelRepository::Instance()->GetByLevel(level);
  return row ? row->exp : fallback;
}

}  // namespace

// Every result, a hexa quest's too, starts at the experience that the server gave: a hexa win that passes a level shows
// its gain, its LEVEL UP! and the bonds' gains before its boxes.
void QuestResultStatusView::InitAnim() { enumAnimViewing = Step::Exp; }

void QuestResultStatusView::SetUI(const ClassStatusData& data) {
  viewData = data;
  const QuestResultGrowth& exp = data.exp;
  textStageName->SetText(data.strStageName);
  textLv->SetText(ToText(exp.iLvNow));
  ShowNextLevel(exp.iExpNow == exp.iExpNowMax && exp.iExpNextMax == 0, exp.iExpNowMax - exp.iExpNow);
  textExpAdd->SetText("0");
  sliderExp->SetRange(0, exp.iExpNowMax);
  sliderExp->SetValue(exp.iExpNow);
  ShowGold(0);
  // Summed in 64 bits, as money near the maximum plus the gain could overflow an int. The mark
  // shows from the start, before the gain is counted up.
  objGoldLimit->SetActive(int64_t{data.iGoldNow} + data.iGolAdd >= CommonConst::VIRTUAL_MONEY_MAX);
  objEvent->SetActive(data.isEvent);
  ShowEventPoints(0);
  expFadeAnime->SetUI(data.expBonus);
  goldFadeAnime->SetUI(data.goldBonus);
  SetUIDrops();

  isNextAutoLap = AutoLapLogic::IsNextAutoLap();
  objAutoLap->SetActive(isNextAutoLap);
  SetRemainSecondsText(0);
}

// Boxes are appended in sorted order, which is the order PlayAnimItem opens them in. Nothing here
// empties the list, so this counts on one SetUI per view.
void QuestResultStatusView::SetUIDrops() {
  const auto drops = seq::SortedBy(viewData.listItemData, [](const auto& drop) {
    return QuestQuery::DropOrder(drop.iAddNumEventBonus > 0, PresentUtility::ToPresentType(drop.strPresentType),
                                 drop.iObjectId);
  });
  for (const auto& drop : drops) {
    const auto box = Instantiate<QuestResultItemListPrefab>(ui::View<QuestResultItemListPrefab>(), transItemGrid);
    box->SetUI(drop);
    box->OnEndedAnimation = Method(this, &QuestResultStatusView::EndAnimItem);
    box->OnGoldOpened = Method(this, &QuestResultStatusView::OnGoldOpened);
    box->OnShowCardDetailAction.Add([](const Shared<CardDetailParamEntity>& card) {
      PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteE);
    });
    listItemPrafab.push_back(box);
  }
  // Saved as the screen is set up, so skipping the boxes loses nothing. Only money is summed:
  // drops of 100 money, a card and 50 money give 150.
  AutoLapLogic::SaveAutoLapTotalReward(
      seq::Sum(drops, [](const auto& drop) { return drop.strPresentType == "virtualMoney" ? drop.iNum : 0; }), drops);
}

// The step changes before PlayAnimStart stops the old counting, so a late end report from the step
// left behind no longer matches in EndStep.
void QuestResultStatusView::Enter(Step step) {
  enumAnimViewing = step;
  PlayAnimStart();
}

void QuestResultStatusView::PlayAnimStart() {
  counting.Stop();
  if (enumAnimViewing != Step::End) MdwSoundMng::Instance()->StopSe(0);
  objSkipButton->SetActive(enumAnimViewing != Step::End);
  switch (enumAnimViewing) {
    case Step::Exp:
      QuestScreen::PlaySe("se_countup");
      counting = StartRoutine(ExpGuageAnimeCo(), Guard([this] { EndStep(Step::Exp); }));
      break;
    case Step::ExpUp:
      // Kept so that a skip during or after the level-up goes on to the boxes and does not play it
      // again.
      isPlayLvUpAnimed = true;
      resultView->PlayAnimLvUp(Guard([this] { EndStep(Step::ExpUp); }));
      break;
    case Step::Gold:
      break;
    case Step::Event:
      counting = StartRoutine(CountEventPoints(), Guard([this] { EndStep(Step::Event); }));
      break;
    case Step::Kiwami:
      if (!viewData.strSubMission.empty()) QuestScreen::Toast(str::Join(viewData.strSubMission, "\n") + "\n");
      kiwamiView->onEnded = Guard([this] { EndStep(Step::Kiwami); });
      kiwamiView->PLayAnimKiwami();
      break;
    case Step::Item:
      PlayAnimItem();
      break;
    case Step::End:
      ShowAll();
      break;
  }
}

void QuestResultStatusView::EndStep(Step step) {
  if (enumAnimViewing == step) EndAnim();
}

// With a level gained in an event the path is Exp, ExpUp, Event, Kiwami, Item, End; with neither
// it is Exp, Kiwami, Item, End.
void QuestResultStatusView::EndAnim() {
  const Step afterLevel = viewData.isEvent ? Step::Event : Step::Kiwami;
  switch (enumAnimViewing) {
    case Step::Exp:
      return Enter(viewData.exp.IsLevelUp() ? Step::ExpUp : afterLevel);
    case Step::ExpUp:
      return Enter(afterLevel);
    case Step::Event:
      return Enter(Step::Kiwami);
    case Step::Kiwami:
      return Enter(Step::Item);
    case Step::Item:
      return Enter(Step::End);
    default:
      return;
  }
}

// Each frame shows the figures after the share of the gain that the count-up's time has reached: the level that share
// has reached and what that level still lacks. They run on into the after-battle figures, and never jump.
Routine QuestResultStatusView::ExpGuageAnimeCo() {
  const int total = viewData.exp.iExpAdd;
  // Time sets the pace, not the amount: a gain of 100 shows 50 after 0.4 of the 0.8 seconds, and a
  // gain of 0 still takes 0.8. The last frame may fall short of the total, hence ShowFinalExp.
  for (float elapsed = 0; elapsed < fGoldAnimDuration; elapsed += Time::Delta()) {
    ShowExpGained(std::min(total, ToInt(std::round(static_cast<float>(total) * elapsed / fGoldAnimDuration))));
    co_await NextFrame();
  }
  ShowFinalExp();
}

// Works from the starting figures each time, so nothing is carried between frames. From level 10
// with 80 of 100, where level 11 takes 120, a gain of 50 makes 130: level 10 is passed, and level
// 11 shows 30 of 120 with 90 to go.
void QuestResultStatusView::ShowExpGained(int gained) {
  const QuestResultGrowth& exp = viewData.exp;
  int level = exp.iLvNow, into = exp.iExpNow + gained, levelExp = exp.iExpNowMax;
  while (level < exp.iLvNext && levelExp > 0 && into >= levelExp) {
    into -= levelExp;
    ++level;
    // The last level takes its length from iExpNextMax, not the table, so the slider ends on the
    // range that ShowFinalExp sets.
    levelExp = level == exp.iLvNext ? exp.iExpNextMax : ExpToPass(level, exp.iExpNextMax);
  }
  textLv->SetText(ToText(level));
  textExpAdd->SetText(ToText(gained, "N0"));
  sliderExp->SetRange(0, levelExp);
  sliderExp->SetValue(into);
  ShowNextLevel(levelExp == 0 && into == 0, levelExp - into);
}

void QuestResultStatusView::ShowFinalExp() {
  const QuestResultGrowth& exp = viewData.exp;
  textLv->SetText(ToText(exp.iLvNext));
  ShowNextLevel(exp.iExpNextMax == 0 && exp.iExpNext == 0, exp.iExpNextMax - exp.iExpNext);
  textExpAdd->SetText(ToText(exp.iExpAdd, "N0"));
  sliderExp->SetRange(0, exp.iExpNextMax);
  sliderExp->SetValue(exp.iExpNext);
}

void QuestResultStatusView::ShowNextLevel(bool isAtCap, int remainingExp) {
  objNextLevel->SetActive(!isAtCap);
  textNextExp->SetText(isAtCap ? CommonConst::USER_LEVEL_UPPER_LIMIT_NEXT_EXP : ToStringNumber(remainingExp));
}

Routine QuestResultStatusView::CountEventPoints() {
  // A gain of any size takes about 0.8 seconds: 400 points run at 500 a second. A gain of 0 skips
  // the loop.
  for (float count = 0; count < viewData.iEventAdd; count += viewData.iEventAdd / fGoldAnimDuration * Time::Delta()) {
    ShowEventPoints(ToInt(count));
    co_await NextFrame();
  }
  ShowEventPoints(viewData.iEventAdd);
}

void QuestResultStatusView::ShowEventPoints(int gained) {
  textEvent->SetText(ToStringNumber(viewData.iEventNow + gained));
  textEventAdd->SetText(ToStringNumber(gained));
}

void QuestResultStatusView::ShowGold(int gained) {
  textGold->SetText(
      ToStringNumber(std::min<int64_t>(int64_t{viewData.iGoldNow} + gained, CommonConst::VIRTUAL_MONEY_MAX)));
  textGoldAdd->SetText(ToStringNumber(gained));
}

// The money shown runs after the money that the boxes have given.
void QuestResultStatusView::OnFrame() {
  if (iGoldAddCount == iGoldCount) return;
  // The pace grows with the money opened, and the fraction waits for the next frame: with 400
  // opened, a frame of 0.025 seconds makes 12.5, so 12 are added and 0.5 is kept. Without that,
  // small sums would never move.
  goldAnimationValue += iGoldCount / fGoldAnimDuration * Time::Delta();
  const int whole = ToInt(std::floor(goldAnimationValue));
  goldAnimationValue -= whole;
  iGoldAddCount = std::min(iGoldCount, iGoldAddCount + whole);
  ShowGold(iGoldAddCount);
}

// Evening the counts makes OnFrame return early, so it does not write over the full gain shown
// here.
void QuestResultStatusView::SkipGoldAnim() {
  iGoldAddCount = iGoldCount;
  ShowGold(viewData.iGolAdd);
}

// The end of one box calls EndAnimItem, which moves the index on and comes back here. With no
// boxes the step ends at once.
void QuestResultStatusView::PlayAnimItem() {
  if (iItemAnimCount >= listItemPrafab.size()) return EndStep(Step::Item);
  listItemPrafab[iItemAnimCount]->PlayAnim();
}

void QuestResultStatusView::EndAnimItem() {
  ++iItemAnimCount;
  PlayAnimItem();
}

void QuestResultStatusView::ShowAll() {
  if (!viewData.notOwnedCardMstIdList.empty())
    NewStuffGetController::PlayNewCardGetAnimation(viewData.notOwnedCardMstIdList);
  objTouchBlock->SetActive(!isNextAutoLap);
  // Must come before the tap made below for an auto lap: it moves the result view on to StatusAll,
  // where a tap leads out of the panel.
  resultView->ViewStatusAll();
  if (isNextAutoLap) resultView->OnClickTouchScreen();
}

void QuestResultStatusView::OnClickAnimSkip() {
  if (enumAnimViewing == Step::End) return;
  if (enumAnimViewing == Step::Item) {
    // Boxes go first, so that money they may report while skipping is in iGoldCount before
    // SkipGoldAnim evens the counts.
    for (const auto& box : listItemPrafab) box->SkipAnim();
    SkipGoldAnim();
    return Enter(Step::End);
  }
  ShowFinalExp();
  ShowEventPoints(viewData.iEventAdd);
  kiwamiView->SkipAnim();
  // A level-up not yet seen is still played: a skip during Exp leads to ExpUp, and the next skip
  // to the boxes.
  Enter(viewData.exp.IsLevelUp() && !isPlayLvUpAnimed ? Step::ExpUp : Step::Item);
}

// Leaves enumAnimViewing as it is and enters no step, so the counting has to be stopped here, or
// its next frame would write over the final figures.
void QuestResultStatusView::ShowGains() {
  counting.Stop();
  ShowFinalExp();
  ShowEventPoints(viewData.iEventAdd);
  kiwamiView->SkipAnim();
  for (const auto& box : listItemPrafab) box->SkipAnim();
  SkipGoldAnim();
}

void QuestResultStatusView::PlayFadeAnim() {
  kiwamiView->PlatFadeAnim();
  for (const auto& box : listItemPrafab) box->PlayFadeAnim();
  expFadeAnime->PlayStart();
  goldFadeAnime->PlayStart();
  QuestResultFadeAnimEntity::Instance()->PlayAnim();
}

void QuestResultStatusView::OnClickAutoLap() {
  bool& isAutoLap = PlayerMng::Instance()->AutoLapDataLsd.Value->IsAutoLap;
  isAutoLap = !isAutoLap;
  objAutoLapOn->SetActive(isAutoLap);
  objAutoLapOff->SetActive(!isAutoLap);
}

void QuestResultStatusView::SetRemainSecondsText(int elapsedTime) {
  textRemainSeconds->SetText(
      Format(AutoLapUI::AUTO_LAP_REMAIN_SECONDS_MESSAGE, AutoLapUI::AUTO_LAP_REMAIN_WAIT_TIME_SECONDS - elapsedTime));
}

}  // namespace Lumo
