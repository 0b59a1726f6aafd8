/*
 * Decides whether a quest may repeat and whether a run goes on, from the state in one save entry.
 * While a run's battles last, rewards add up in the entry, and IsNextAutoLap tests the laps left.
 * Changes are written out by Save, which UpdateLapsNum leaves to its caller.
 */
#include "outgame/quest/auto_lap/auto_lap_logic.h"

#include "core/constants/quest_common_const.h"
#include "core/constants/ui_messages.h"
#include "core/debug.h"
#include "core/save/player_mng.h"
#include "data/master/quest_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/save/temp_data_manager.h"
#include "outgame/quest/quest_logic.h"

namespace Lumo {
namespace {

LocalSaveData<AutoLapSaveData>& Run() { return PlayerMng::Instance()->AutoLapDataLsd; }

}  // namespace

bool AutoLapLogic::IsCanAutoLapQuestType(int questMstId) {
  const auto quest = QuestMstModelRepository::Instance()->GetByMstId(questMstId);
  if (!quest) {
    Debug::LogErrorFormat("QuestMst is null. QuestMstId is : {0}", questMstId);
    return false;
  }
  if (QuestCommonConst::IsBattlePairStoryQuestType(quest->questType)) return true;
  if (!QuestCommonConst::IsDailyLimitQuestType(quest->questType)) return false;
  const auto today = QuestLimitUserDataModelRepository::Instance()->GetByQuestMstId(questMstId);
  // No record for the quest counts as 0 clears. With a limit of 3, 1 clear leaves 2 and qualifies;
  // 2 clears leave 1 and don't.
  return quest->limitClearCount - (today ? today->clearCount : 0) > 1;
}

void AutoLapLogic::SettingGoBattleAutoLapOff() {
  Run().Value->IsBattleStartedAutoLap = false;
  OnBattleFinishSettingAutoLap(false);
}

void AutoLapLogic::OnBattleFinishSettingAutoLap(bool isAutoLap) {
  Run().Value->IsAutoLap = isAutoLap;
  if (!isAutoLap) Run().Value->AutoLapNum = 0;
  Run().Save();
}

void AutoLapLogic::SaveAutoLapTotalReward(int rewardGold,
                                          const std::vector<AutoLapRewardClassItemData>& rewardItemList) {
  if (!Run().Value->IsBattleStartedAutoLap) return;
  Run().Value->AddRewardGold(rewardGold);
  Run().Value->AddRewardItemList(rewardItemList);
  Run().Save();
}

bool AutoLapLogic::IsNextAutoLap() {
  // A reference, so that the test below sees the count that UpdateLapsNum writes into the entry.
  AutoLapSaveData& run = *Run().Value;
  if (!run.IsAutoLap) return false;
  // Without a chosen lap number, a count of 0 is worked out anew from the AP: 25 AP at 10 a lap
  // gives 2 more laps.
  if (run.AutoLapNum == 0 && !run.IsSettingLapsNum) UpdateLapsNum();
  run.IsAutoLap = run.AutoLapNum != 0;
  Run().Save();
  return run.IsAutoLap;
}

int AutoLapLogic::UpdateLapsNum() {
  const auto chosen = TempDataManager::Instance();
  const int laps = LapsFor(
      RecoverTimeCalc::recoverAp(),
      QuestLogic::GetQuestUseAp(chosen->SelectQuestMstId, chosen->SelectQuestSceneMstId, chosen->SelectQuestPartNum));
  if (laps != 0) Run().Value->AutoLapNum = laps;
  return laps;
}

int AutoLapLogic::LapsFor(int ap, int apPerLap) {
  // A lap that costs 0 gives 0 laps, which also avoids a division by zero. 47 AP at 10 a lap gives
  // 4, if the cap allows.
  return apPerLap == 0 ? 0 : std::min(ap / apPerLap, AutoLapUI::AUTO_LAP_MAX_LAPS_NUM);
}

}  // namespace Lumo
