// The rules of repeating a quest automatically. The state of a run is the save entry AutoLapSaveData.
#pragma once

#include <vector>

#include "data/save/auto_lap_save_data.h"

namespace Lumo {

struct AutoLapLogic {
  // A daily quest qualifies only while two or more clears are left.
  static bool IsCanAutoLapQuestType(int questMstId);
  // For a battle that is started by hand.
  static void SettingGoBattleAutoLapOff();
  static void OnBattleFinishSettingAutoLap(bool isAutoLap);
  static void SaveAutoLapTotalReward(int rewardGold, const std::vector<AutoLapRewardClassItemData>& rewardItemList);
  // Ends the run when no lap is left.
  static bool IsNextAutoLap();
  // The laps that the AP held now pays for. Unless that is 0, it becomes the count of laps left.
  static int UpdateLapsNum();
  static int LapsFor(int ap, int apPerLap);
};

}  // namespace Lumo
