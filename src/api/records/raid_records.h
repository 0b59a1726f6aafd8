// Requests and responses for raids.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "battle/data/battle_records.h"
#include "data/master/records/raid.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/obtained_stuffs.h"
#include "data/player/records/raid_records.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Pairs request structs built on AppReqBase with response structs built on AppResBase, and
// describes each one in a LUMO_RECORD line that names the type, its base and its fields. The
// detail, rescue, start, finish and reward requests all carry raidBattleDataId, which ties the
// steps of one raid together. A new record also needs a LUMO_RECORD_TYPE line in just one of the
// two source files that compile these descriptions. A new field has to go both into its struct and
// into the LUMO_RECORD line, because that list is what describes it. The endpoints come last, once
// the types are complete.
struct RaidUserChallengeDataListReq : AppReqBase {};
LUMO_RECORD(RaidUserChallengeDataListReq, AppReqBase);

struct RaidUserChallengeDataListRes : AppResBase {
  SharedList<RaidUserChallengeDataRecord> raidUserChallengeDataList;
  int rewardCount = 0;
};
LUMO_RECORD(RaidUserChallengeDataListRes, AppResBase, raidUserChallengeDataList, rewardCount);

struct RaidTopDataReq : AppReqBase {
  int tabType = 0;
};
LUMO_RECORD(RaidTopDataReq, AppReqBase, tabType);

struct RaidTopDataRes : AppResBase {
  SharedList<RaidBattleDataRecord> raidBattleDataList;
  int rewardCount = 0;
};
LUMO_RECORD(RaidTopDataRes, AppResBase, raidBattleDataList, rewardCount);

struct RaidBattleDetailDataReq : AppReqBase {
  int64_t raidBattleDataId = 0;
};
LUMO_RECORD(RaidBattleDetailDataReq, AppReqBase, raidBattleDataId);

// RaidBattleDataRecord also serves the top list and the finish response, so a change to its
// description reaches all three.
struct RaidBattleDetailDataRes : AppResBase {
  Shared<RaidBattleDataRecord> raidBattleData;
  SharedList<RaidBattleEntryDataRecord> raidBattleEntryDataList;
};
LUMO_RECORD(RaidBattleDetailDataRes, AppResBase, raidBattleData, raidBattleEntryDataList);

struct SendRaidBattleRescueReq : AppReqBase {
  int64_t raidBattleDataId = 0;
  int target = 0;
};
LUMO_RECORD(SendRaidBattleRescueReq, AppReqBase, raidBattleDataId, target);

struct SendRaidBattleRescueRes : AppResBase {
  // Starts false, so a response that never sets it reads as a failure; error holds the text that
  // goes with it.
  bool isSuccess = false;
  std::string error;
};
LUMO_RECORD(SendRaidBattleRescueRes, AppResBase, isSuccess, error);

struct StartRaidBattleReq : AppReqBase {
  int64_t raidBattleDataId = 0;
  int raidStageMstId = 0;
  int cp = 0;
};
LUMO_RECORD(StartRaidBattleReq, AppReqBase, raidBattleDataId, raidStageMstId, cp);

struct StartRaidBattleRes : AppResBase {
  // This is the battle model's RaidBattleData, not the RaidBattleDataRecord that the detail and
  // finish responses hold under the same field name. The two types can't stand in for each other.
  Shared<Model::Battle::RaidBattleData> raidBattleData;
  int raidBattleDataId = 0;
};
LUMO_RECORD(StartRaidBattleRes, AppResBase, raidBattleData, raidBattleDataId);

struct FinishRaidBattleReq : AppReqBase {
  int64_t raidBattleDataId = 0;
  // Damage travels as separate values: 300 and 200 go as two elements, not as a sum of 500.
  std::vector<int> addDamageList;
  bool isDefeat = false;
  int cp = 0;
};
LUMO_RECORD(FinishRaidBattleReq, AppReqBase, raidBattleDataId, addDamageList, isDefeat, cp);

struct FinishRaidBattleRes : AppResBase {
  Shared<RaidBattleDataRecord> raidBattleData;
  std::vector<std::string> achievementMissionTitleList;
  Shared<UserDataRecord> userData;
};
LUMO_RECORD(FinishRaidBattleRes, AppResBase, raidBattleData, achievementMissionTitleList, userData);

struct RaidBattleRewardReq : AppReqBase {
  int64_t raidBattleDataId = 0;
};
LUMO_RECORD(RaidBattleRewardReq, AppReqBase, raidBattleDataId);

// The six reward fields share one type, so swapping two of them still compiles; keep to the names
// when filling or reading them. Despite its name, rewardItemList is a single ObtainedStuffs and
// not a SharedList.
struct RaidBattleRewardRes : AppResBase {
  Shared<Raid::RaidBattleRewardMstRecord> createReward;
  Shared<Raid::RaidBattleRewardMstRecord> addCreateReward;
  Shared<Raid::RaidBattleRewardMstRecord> entryReward;
  Shared<Raid::RaidBattleRewardMstRecord> defeatReward;
  Shared<Raid::RaidBattleRewardMstRecord> damageReward;
  Shared<Raid::RaidBattleRewardMstRecord> contributeReward;
  Shared<ObtainedStuffs> rewardItemList;
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(RaidBattleRewardRes, AppResBase, createReward, addCreateReward, entryReward, defeatReward, damageReward,
            contributeReward, rewardItemList, achievementMissionTitleList);

struct RaidInitDeckReq : AppReqBase {
  int raidMstId = 0;
};
LUMO_RECORD(RaidInitDeckReq, AppReqBase, raidMstId);

// A deck comes in three parts: one deck record, with its units and its cards in lists of their
// own. EditDeckRes has the same fields.
struct RaidInitDeckRes : AppResBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
};
LUMO_RECORD(RaidInitDeckRes, AppResBase, DeckData, DeckUnitDataList, DeckCardDataList);

struct EditDeckRes : AppResBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
};
LUMO_RECORD(EditDeckRes, AppResBase, DeckData, DeckUnitDataList, DeckCardDataList);

// The two lists are called DeckUnitData and DeckCardData here, without the List ending they have
// in EditDeckRes, so match the names with care when copying between the two.
struct EditDeckReq : AppReqBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitData;
  SharedList<DeckCardDataRecord> DeckCardData;
};
LUMO_RECORD(EditDeckReq, AppReqBase, DeckData, DeckUnitData, DeckCardData);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/raid_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
