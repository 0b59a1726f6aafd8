// The parameters of the raid screens, and the tabs of the raid top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/shared.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct RaidBattleDataRecord;

namespace RaidConst {
LUMO_ENUM(RaidTabType, QuestTab, RescueTab, EntryRescueTab, ChallengeTab, ResultTab);
}

// The tab that the raid top opens on.
struct RaidTopTransitionData : BaseInitialData {
  RaidConst::RaidTabType TabType = RaidConst::RaidTabType::QuestTab;
};

// Its InitParamType is "raid". BattleDataId 0 opens a new battle of the stage; UseStamina 0 only edits the party.
struct RaidPartyTransitionData : BaseInitialData {
  int RaidMstId = 0;
  int RaidStageMstId = 0;
  int64_t BattleDataId = 0;
  int UseStamina = 0;
};

// What the raid battle hands its result: the battle as the server has it after this attempt.
struct RaidResultTransitionData : BaseInitialData {
  Shared<RaidBattleDataRecord> BattleData;
  std::vector<std::string> achievementMissionTitleList;
};

}  // namespace Lumo
