// The parameters of the world boss screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/shared.h"
#include "data/master/records/box.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class PartyDataEntity;
struct QuestFriendListDataRecord;
struct RewardDiff;
struct UserDataRecord;
struct WorldBossBattleDataRecord;
struct WorldBossOpenDataRecord;

// The top takes any record and reads none; this one is its own.
struct WorldBossTopTransitionData : BaseInitialData {};

// Its InitParamType is "worldBoss".
struct WorldBossFriendTransitionData : BaseInitialData {
  Shared<WorldBossOpenDataRecord> RecOpenData;
  std::vector<int> AdvantageAttributeList;
  int UseStamina = 0;
  int worldBossMstId = 0;
};

struct WorldBossPartyTransitionData : BaseInitialData {
  Shared<WorldBossOpenDataRecord> RecOpenData;
  int WorldBossOpenId = 0;
  int WorldBossMstId = 0;
  std::vector<int> AdvantageAttributeList;
  int FriendUserId = 0;
  int UseStamina = 0;
  Shared<QuestFriendListDataRecord> FriendRecord;
};

// What the support selection is opened with. Its InitParamType stays empty.
struct WorldBossSelectInitData : BaseInitialData {
  Shared<PartyDataEntity> partyData;
  std::string returnSceneName;
  std::vector<int> advantageAttributeList;
};

// What the support selection hands back: the chosen card data ids by card index, from 1. Its InitParamType is
// "WorldBossSupportSelect".
struct WorldBossSupportTransitionData : BaseInitialData {
  std::vector<int64_t> cardDataId;
};

// What the world-boss battle hands its result, from the server's answer to its finish and the player as the party
// screen left them.
struct WorldBossResultTransitionData : BaseInitialData {
  Shared<WorldBossBattleDataRecord> worldBossBattleData;
  Shared<UserDataRecord> beforeUserData;
  Shared<UserDataRecord> userData;
  int ownFollowCount = 0;
  int helperFollowerCount = 0;
  std::vector<std::string> achievementMissionTitleList;
  Shared<RewardDiff> rewardDiff;
};

// The treasure box of a schedule, with the box masters that the caller already has.
struct TreasureBoxTransitionData : BaseInitialData {
  TreasureBoxTransitionData(int scheduleMstId, SharedList<TreasureBoxMstRecord> mstList,
                            SharedList<TreasureBoxScheduleMstRecord> scheduleMstList,
                            SharedList<TreasureBoxOpenItemMstRecord> openItemMstList)
      : ScheduleMstId(scheduleMstId),
        MstList(std::move(mstList)),
        ScheduleMstList(std::move(scheduleMstList)),
        OpenItemMstList(std::move(openItemMstList)) {}

  const int ScheduleMstId;
  const SharedList<TreasureBoxMstRecord> MstList;
  const SharedList<TreasureBoxScheduleMstRecord> ScheduleMstList;
  const SharedList<TreasureBoxOpenItemMstRecord> OpenItemMstList;
};

}  // namespace Lumo
