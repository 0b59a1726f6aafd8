// Which mission conditions name a quest scene, and in which of the mission's four targets.
#pragma once

#include <array>

namespace Lumo {

struct MissionMstRecord;

struct MissionConst {
  struct ConditionInfo {
    const char* TypeName;
    int TargetQuestScene;
  };

  static constexpr std::array<ConditionInfo, 7> QuestMissionConditions = {{
      {"BATTLE_CLEAR", 1},
      {"NOT_DEAD", 1},
      {"DEAD_LESS_COUNT", 1},
      {"ADD_TO_BATTLE_CLEAR_SCENE", 2},
      {"ADD_TO_BATTLE_TWO_CHARA_CLEAR_SCENE", 3},
      {"ADD_TO_BATTLE_THREE_CHARA_CLEAR_SCENE", 4},
      {"RARE_CHARA_BATTLE_CLEAR_SCENE", 2},
  }};

  static int GetTarget(const MissionMstRecord& record, int targetNum);  // -1 unless targetNum is 1 to 4
  static bool IsMissionTargetQuest(const MissionMstRecord& record, int questSceneMstId);
};

}  // namespace Lumo
