/*
 * Plays a cup battle's result from start to end: the points count up, then a rank change, cleared
 * missions and achievement rewards follow, and the cup's page opens. The view is a state machine
 * in which playAnim starts a phase, OnFrame moves its counter, and EndAnim picks the next phase.
 * The controller turns the transition data into the view's figures, then runs ResultSequence,
 * which waits on a flag that ResultPointPage sets as the view's onFinished callback. The later
 * steps each wait for their popup to close, or return at once when they have nothing to show.
 */
#include "outgame/arena/challenge_cup_result_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/pvp_repositories.h"
#include "data/player/records/arena_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/present_data_record.h"
#include "data/player/user_inventory_manager.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_result_controller.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/pvp_event_result_transition_data.h"

namespace Lumo {
namespace {

constexpr float kFirstPhaseDelay = 1;
constexpr float kEndSoundDelay = 0.1f;

std::string Plus(int value) { return "+" + ToText(value); }
// Only the plus needs adding, as a negative number brings its own sign: 5 gives "+5" and -5 gives
// "-5".
std::string Signed(int value) { return (value >= 0 ? "+" : "") + ToText(value); }

int ViewOrder(const std::string& rank) {
  const auto row = PvpRankMstModelRepository::Instance()->GetByRank(rank);
  return row ? row->viewOrder : 0;
}

}  // namespace

// The count-up.

void ChallengeCupResultView::SetUI(const ClassData& record) {
  data = record;
  for (const auto& text : {textAreanaP, textAccumulationP, textWinContinue, textWinContinueAccum, textBuster,
                           textBusterAccum, textAddAccumulationP, textMedal})
    text->SetText("0");
  textAddBattleP->SetText("");
  objBuster->SetActive(data.isBuster);
  objBusterAccum->SetActive(data.isAccBuster);
  objWinContinue->SetActive(data.isWinContinue);
  objWinContinueAccum->SetActive(data.isAccWinContinue);
  objIconWin->SetActive(data.isWin);
  objIconLose->SetActive(!data.isWin);
  enumViewing = EnumViewing::Title;
  enumAnimType = EnumAnimType::Anim;
  // The running totals start at the end value less the gain, so that both arrive together: an end
  // of 1,045 with a gain of 45 starts from 1,000. The iBefore values fill the texts only until the
  // All phase begins.
  allBattle = data.iAllBattle - SeasonGain();
  allAccumBattle = data.iAllAccumBattle - AccumulatedGain();
  textAllBattleP->SetText(ToText(data.iBeforeBattle, "N0"));
  textAllAccumulationP->SetText(ToText(data.iBeforeAccumBattle, "N0"));
  textItemName->SetText(data.strItemName);
  // Clears the icon of an earlier call, so that a second SetUI does not stack another on top. An
  // id of 0 means no medal to draw.
  imageMedal->DestroyChildren();
  if (data.medalMstId != 0) {
    auto icon = ItemIconData::Of("Item", data.medalMstId, 0);
    icon->isLongTap = false;
    icon->isDisableNum = true;
    ItemIconGenerator::GenerateGeneralIcon(imageMedal, icon);
  }
  Tweens::DelayedCall(kFirstPhaseDelay, Guard([this] { playAnim(); }));
}

// Starts the phase that enumViewing names. The title runs as a tween and leaves the counter off;
// the counting phases begin from a fresh counter at zero. Once enumAnimType is End nothing starts,
// which also covers the delayed first call when the player has skipped before it fires.
void ChallengeCupResultView::playAnim() {
  StopCountUpSE();
  if (enumAnimType == EnumAnimType::End) return;
  if (enumViewing == EnumViewing::Title) return tweenScaleTitle->Restart();
  if (enumViewing == EnumViewing::End) {
    Tweens::DelayedCall(kEndSoundDelay, Unowned(&StopCountUpSE));
    enumAnimType = EnumAnimType::End;
    return;
  }
  playCountUpSE();
  counter = {.isOn = true};
}

void ChallengeCupResultView::OnFrame() {
  // The counter is off during the title, between phases and after the end. While it is on, each
  // call moves it by one fixed step, so the pace follows the number of calls and not the elapsed
  // time.
  if (!counter.isOn) return;
  switch (enumViewing) {
    case EnumViewing::Arena:
      return CountArena();
    case EnumViewing::Bonus:
      return CountPair(data.iWinContinue, data.iWinAccContinue, textWinContinue, textWinContinueAccum);
    case EnumViewing::Buster:
      return CountPair(data.iBuster, data.iAccBuster, textBuster, textBusterAccum);
    case EnumViewing::Medal:
      return CountMedal();
    case EnumViewing::All:
      return CountAll();
    default:
      return;
  }
}

bool ChallengeCupResultView::Rise(int& value, int step, int target, const Ref<UiText>& text) const {
  // Two counts share a phase and may finish at different times. The finished one comes through
  // here again while the other runs, and its value must stop growing.
  if (value >= target) {
    text->SetText(Plus(target));
    return true;
  }
  // With a step of 7 and a target of 20 the text reads 7, then 14, and the third step passes the
  // target and shows "+20". The plus appears only on the final value.
  value += step;
  if (value >= target) {
    text->SetText(Plus(target));
    return true;
  }
  text->SetText(ToText(value));
  return false;
}

// A loss counts the season points down to the battle's points, shown without a sign.
void ChallengeCupResultView::CountArena() {
  bool isSeasonDone = false;
  if (data.isWin) {
    isSeasonDone = Rise(counter.season, iCountNum, data.iAreanaPoint, textAreanaP);
  } else {
    // For a target of -10 and a step of 3 the counter goes -3, -6, -9, -12, and the text stops at
    // -10 because the last step is clamped.
    if (counter.season > data.iAreanaPoint) counter.season -= iCountNum;
    isSeasonDone = counter.season <= data.iAreanaPoint;
    textAreanaP->SetText(ToText(isSeasonDone ? data.iAreanaPoint : counter.season));
  }
  const bool isAccumulatedDone = Rise(counter.accumulated, iAccumCountNum, data.iAccumulationPoint, textAccumulationP);
  if (isSeasonDone && isAccumulatedDone) EndAnim();
}

void ChallengeCupResultView::CountPair(int seasonTarget, int accumulatedTarget, const Ref<UiText>& seasonText,
                                       const Ref<UiText>& accumulatedText) {
  // Both calls run before their results are combined. Written straight into the condition, &&
  // would skip the second while the first is unfinished, and the two would count one after the
  // other.
  const bool isSeasonDone = Rise(counter.season, iCountNum, seasonTarget, seasonText);
  const bool isAccumulatedDone = Rise(counter.accumulated, iAccumCountNum, accumulatedTarget, accumulatedText);
  if (isSeasonDone && isAccumulatedDone) EndAnim();
}

void ChallengeCupResultView::CountMedal() {
  // A single count, so it borrows the season counter, which EndAnim has reset.
  if (Rise(counter.season, iCountNum, data.iMedal, textMedal)) EndAnim();
}

// The totals rise with their gains; a total that starts above its end stops there on the first step.
void ChallengeCupResultView::CountAll() {
  const auto step = [](int& total, int& gain, int count, int end, int gainEnd, bool withPlus,
                       const Ref<UiText>& totalText, const Ref<UiText>& gainText) {
    total += count;
    gain += count;
    // The total alone decides the end; the gain is then set to its exact final value. From 1,000
    // to 1,045 in steps of 10, the fifth step reaches 1,050 and shows 1,045 with a gain of 45.
    if (total >= end) {
      totalText->SetText(ToText(end, "N0"));
      gainText->SetText(GainText(gainEnd, withPlus));
      return true;
    }
    totalText->SetText(ToText(total, "N0"));
    gainText->SetText(GainText(gain, withPlus));
    return false;
  };
  const bool isSeasonDone = step(allBattle, counter.season, iCountNum, data.iAllBattle, SeasonGain(), data.isWin,
                                 textAllBattleP, textAddBattleP);
  const bool isAccumulatedDone =
      step(allAccumBattle, counter.accumulated, iAccumCountNum, data.iAllAccumBattle, AccumulatedGain(),
           AccumulatedGain() >= 0, textAllAccumulationP, textAddAccumulationP);
  if (isSeasonDone && isAccumulatedDone) EndAnim();
}

void ChallengeCupResultView::EndAnim() {
  // A phase end that arrives after SkipAnim must not start the animation again over the final
  // figures.
  if (enumAnimType == EnumAnimType::End) return;
  // Turns the counter off and zeroes both counts, so the next phase does not start from this one's
  // values.
  counter = {};
  switch (enumViewing) {
    case EnumViewing::Title:
      enumViewing = EnumViewing::Arena;
      break;
    case EnumViewing::Arena:
      enumViewing = EnumViewing::Bonus;
      break;
    case EnumViewing::Bonus:
      // Only the buster phase can be left out. The bonus phase runs without a streak too, and its
      // zero targets finish on the first step.
      enumViewing = data.isBuster ? EnumViewing::Buster : EnumViewing::All;
      break;
    case EnumViewing::Buster:
      enumViewing = EnumViewing::All;
      break;
    case EnumViewing::All:
      enumViewing = EnumViewing::Medal;
      break;
    case EnumViewing::Medal:
      enumViewing = EnumViewing::End;
      break;
    case EnumViewing::End:
      break;
  }
  playAnim();
}

void ChallengeCupResultView::SkipAnim() {
  counter = {};
  // Both states are set before the texts, so neither OnFrame nor a pending playAnim can write over
  // the final figures.
  enumViewing = EnumViewing::End;
  enumAnimType = EnumAnimType::End;
  StopCountUpSE();
  textAreanaP->SetText(GainText(data.iAreanaPoint, data.isWin));
  // Signed is used where the amount may be negative; the bonuses and medals below take a plain
  // plus.
  textAccumulationP->SetText(Signed(data.iAccumulationPoint));
  textWinContinue->SetText(Plus(data.iWinContinue));
  textWinContinueAccum->SetText(Plus(data.iWinAccContinue));
  textBuster->SetText(Plus(data.iBuster));
  textBusterAccum->SetText(Plus(data.iAccBuster));
  textMedal->SetText(Plus(data.iMedal));
  textAllBattleP->SetText(ToText(data.iAllBattle, "N0"));
  textAllAccumulationP->SetText(ToText(data.iAllAccumBattle, "N0"));
  textAddBattleP->SetText(GainText(SeasonGain(), data.isWin));
  textAddAccumulationP->SetText(Signed(AccumulatedGain()));
}

// The controller.

void ChallengeCupResultController::Initialize(const Shared<BaseInitialData>& data) {
  resultData = data.As<ChallengeCupResultTransitionData>();
  BgmCallLogic::PlayBgmBattleResult();
  // The point that the cup's battles spend, as on the screens before the battle.
  HeaderFooterController::Instance()->SetPointActive(HeaderView::PtName::FP);
  // Only the cup battle leads here with its record; anything else goes back to the cup.
  if (!resultData || !resultData->AfterPvpUserData || !resultData->BeforePvpUserData) return ShowPvpPage(0);
  SetUI();
  // Collects the achievement rewards before the sequence starts, as ShowRewardAnimation reads the
  // list and the flag set there.
  RewardItemData();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
  StartRoutine(ResultSequence());
}

void ChallengeCupResultController::SetUI() {
  const auto& before = *resultData->BeforePvpUserData;
  const auto& after = *resultData->AfterPvpUserData;
  ChallengeCupResultView::ClassData data;
  // The streak after the battle tells the outcome: a win leaves it at 1 or more, a loss resets it
  // to 0.
  data.isWin = after.consecutiveVictories != 0;
  // A later entry of a kind overwrites an earlier one; kinds this screen does not know are left out.
  const auto walk = [](const SharedList<PvpBattlePointBonusList>& list, int& point, int& streak, bool& isStreak,
                       int& boost, bool& isBoost) {
    for (const auto& bonus : list) {
      if (bonus->BonusType == "BattlePoint") point = bonus->BonusPoint;
      if (bonus->BonusType == "ConsecutiveVictory") {
        streak = bonus->BonusPoint;
        isStreak = true;
      }
      if (bonus->BonusType == "BoostBattleBonus") {
        boost = bonus->BonusPoint;
        isBoost = true;
      }
    }
  };
  // The season's list and the accumulated list have the same form but separate targets. A kind
  // missing from a list leaves its figure and flag at their defaults, and the flag decides whether
  // the view shows that line.
  walk(resultData->ChallengeCupBattlePointList, data.iAreanaPoint, data.iWinContinue, data.isWinContinue, data.iBuster,
       data.isBuster);
  walk(resultData->ChallengeCupBattleAccumulationPointList, data.iAccumulationPoint, data.iWinAccContinue,
       data.isAccWinContinue, data.iAccBuster, data.isAccBuster);
  data.iAllBattle = after.point;
  data.iAllAccumBattle = after.accumulationPoint;
  data.iBeforeBattle = before.point;
  data.iBeforeAccumBattle = before.accumulationPoint;
  // Without the cup's row or its medal's row the medal shows no icon and no name.
  const auto cup = ChallengeCupMstModelRepository::Instance()->GetByChallengeCupMstId(after.challengeCupMstId);
  const auto item = cup ? ItemMstModelRepository::Instance()->GetByItemMstId(cup->battleRewardItemMstId) : nullptr;
  data.medalMstId = item ? item->itemMstId : 0;
  data.strItemName = item ? item->name : "";
  data.iMedal =
      data.isWin ? resultData->ParticipationRewardMedalNumForWinner : resultData->ParticipationRewardMedalNumForLoser;
  // Set before SetUI, which starts the count-up; ResultSequence waits until this callback has run.
  view->onFinished = Method(this, &ChallengeCupResultController::ResultPointPage);
  view->SetUI(data);
}

// The rewards of the crossed achievements, each row once: coins first, then items, then cards.
void ChallengeCupResultController::RewardItemData() {
  const auto& before = *resultData->BeforePvpUserData;
  const auto& after = *resultData->AfterPvpUserData;
  const auto crossed = ChallengeCupPointAchievementMstModelRepository::Instance()->GetAchievedPointList(
      before.accumulationPoint, after.accumulationPoint);
  // isCompletedReward stays unset here, so ShowRewardAnimation stores the presents and plays
  // nothing.
  if (!crossed || crossed->empty()) return;
  SharedList<ChallengeCupPointAchievementRewardMstRecord> collected;
  for (const auto& achievement : *crossed) {
    if (achievement->challengeCupPointAchievementMstId <= 0) continue;
    const auto rewards = ChallengeCupPointAchievementRewardMstModelRepository::Instance()->GetRewardListByMstId(
        achievement->challengeCupPointAchievementMstId);
    for (const auto& reward : rewards.value_or(SharedList<ChallengeCupPointAchievementRewardMstRecord>{})) {
      if (!seq::Contains(collected, reward)) collected.push_back(reward);
    }
  }
  // The outer loop gives the display order, and collected keeps its own order within a type. A
  // reward of another type is not added to the list.
  for (const char* type : {"freeCoin", "item", "card"}) {
    for (const auto& reward : collected) {
      if (reward->presentType == type)
        pointAchievementRewardList.push_back(
            {.iObjectId = reward->objectId, .iNum = reward->num, .strPresentType = type});
    }
  }
  isCompletedReward = true;
}

void ChallengeCupResultController::ResultPointPage() { isFinishedPointResult = true; }

Routine ChallengeCupResultController::ResultSequence() {
  co_await Until([this] { return isFinishedPointResult; });
  co_await ShowRankResult();
  co_await MissionSequence();
  co_await ShowRewardAnimation();
  // Reached after ShowRewardAnimation has stored the presents, so the inventory is up to date
  // before the scene changes.
  ShowPvpPage(0.5f);
}

// A rank name without a master row counts as view order 0.
Routine ChallengeCupResultController::ShowRankResult() {
  const std::string& before = resultData->BeforePvpUserData->rank;
  const std::string& after = resultData->AfterPvpUserData->rank;
  if (isFinishedRankResult || before == after) co_return;
  isFinishedRankResult = true;
  bool isClosed = false;
  // The loading mark covers the wait while the rank view prepares, and goes off just before the
  // panel opens.
  PopupManager::Instance()->SetActiveMiniLoading(true);
  {
    // The close callback writes to a local of this coroutine. Guarding it with a Lifetime of the
    // same scope keeps a late call from touching isClosed once that scope has gone.
    Lifetime here;
    // A smaller view order is the higher rank, so a move from 5 to 4 counts as a rise.
    co_await rankView->SetUI({.isUpRank = ViewOrder(after) < ViewOrder(before),
                              .strRank = after,
                              .OnClickedClose = here.Guard([&] { isClosed = true; })});
    PopupManager::Instance()->SetActiveMiniLoading(false);
    levelUpPannel->SetActive(true);
    rankView->Open();
    co_await Until([&] { return isClosed; });
  }
  levelUpPannel->SetActive(false);
}

Routine ChallengeCupResultController::MissionSequence() {
  if (isFinishedMissionResult) co_return;
  // Set before the first wait, so that a second run of the sequence would not open the missions
  // again.
  isFinishedMissionResult = true;
  const auto& titles = resultData->achievementMissionTitleList;
  if (titles.empty()) co_return;
  Lifetime here;
  bool isClosed = false;
  PopupManager::Instance()->OpenMission(titles, here.Guard([&] { isClosed = true; }));
  co_await Until([&] { return isClosed; });
}

// Both lists are stored on every result, with or without an achievement.
Routine ChallengeCupResultController::ShowRewardAnimation() {
  const Ref<UserInventoryManager> inventory = UserInventoryManager::Instance();
  if (resultData->participationRewardPresentList)
    inventory->SaveObtainedStuffs(resultData->participationRewardPresentList);
  if (resultData->pointAchievementRewardPresentList)
    inventory->SaveObtainedStuffs(resultData->pointAchievementRewardPresentList);
  if (!isCompletedReward || pointAchievementRewardList.empty()) co_return;
  std::vector<SummarizedNewStuffParameters> rewards;
  for (const auto& reward : pointAchievementRewardList) {
    // RewardItemData passes just three type names; a name that does not parse falls back to
    // freeCoin.
    rewards.push_back({.objectType = ParseEnum<PresentType>(reward.strPresentType).value_or(PresentType::freeCoin),
                       .objectId = reward.iObjectId,
                       .numAmount = reward.iNum});
  }
  // The rewards have been copied for the animation, so the list can be emptied now and a repeated
  // call finds nothing to play.
  pointAchievementRewardList.clear();
  Lifetime here;
  bool isClosed = false;
  NewStuffGetController::PlayChallengeCupAchievedAnimation(rewards, here.Guard([&] { isClosed = true; }));
  co_await Until([&] { return isClosed; });
  isCompletedReward = false;
}

void ChallengeCupResultController::ShowPvpPage(float delay) {
  // The first call wins: a second one during the delay would load the cup's scene twice.
  if (isLeaving) return;
  isLeaving = true;
  MdwSoundMng::Instance()->StopSe(0);
  Tweens::DelayedCall(delay, Guard([] {
                        SceneLoader::Instance()->StartAddScene(SceneName::PvpEventTop, MakeShared<BaseInitialData>(),
                                                               SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
                      }),
                      true);
}

}  // namespace Lumo
