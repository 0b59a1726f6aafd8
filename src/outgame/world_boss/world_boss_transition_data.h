// The parameters of the world boss screens.
#pragma once

#include <vector>

#include "base/shared.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

// Declarations are enough here, because the structs hold these records only through Shared.
struct QuestFriendListDataRecord;
struct WorldBossOpenDataRecord;

// Its InitParamType is "worldBoss".
struct WorldBossFriendTransitionData : BaseInitialData {
  Shared<WorldBossOpenDataRecord> RecOpenData;
  std::vector<int> AdvantageAttributeList;
  int UseStamina = 0;
  int worldBossMstId = 0;
};

struct WorldBossPartyTransitionData : BaseInitialData {
  // Null until the sender sets it, like FriendRecord below.
  Shared<WorldBossOpenDataRecord> RecOpenData;
  int WorldBossOpenId = 0;
  int WorldBossMstId = 0;
  std::vector<int> AdvantageAttributeList;
  // Stays 0, with FriendRecord null, unless the sender fills in a friend.
  int FriendUserId = 0;
  int UseStamina = 0;
  Shared<QuestFriendListDataRecord> FriendRecord;
};

}  // namespace Lumo
