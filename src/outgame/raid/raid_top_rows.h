// The rows of the raid top's shown tab: the tab, every row that its records make before the filter, and the count of
// rewards waiting. The screen sets the tab and the count on loading; the lists fill the rows, the filter shows them
// and receiving a reward removes one.
#pragma once

#include <vector>

#include "outgame/raid/raid_top_list_prefab.h"

namespace Lumo {

struct RaidTopRows {
  RaidConst::RaidTabType currentTabType = RaidConst::RaidTabType::QuestTab;
  int raidRewardCount = 0;
  std::vector<RaidTopListPrefab::ClassRaidData> raidBattleDataList;
};

}  // namespace Lumo
