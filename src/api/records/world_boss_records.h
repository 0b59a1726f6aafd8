// Requests and responses for world bosses.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/quest_battle_records.h"
#include "api/records/record_bases.h"
#include "battle/data/battle_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/friend_records.h"
#include "data/player/records/obtained_stuffs.h"
#include "data/player/records/user_records.h"
#include "data/player/records/world_boss_records.h"

namespace Lumo {

// Takes the client through a world boss: top data, deck setup, friend choice, battle start and
// finish, then the ranking reward. Three ids mark the stages. worldBossMstId asks for a deck or
// for friends, worldBossOpenDataId starts a battle and asks for the ranking reward, and
// worldBossBattleDataId comes back from the start and goes out again with the finish. Keep them
// apart, since the first two are both plain ints and the compiler won't notice a mix-up.
struct WorldBossTopDataReq : AppReqBase {};
LUMO_RECORD(WorldBossTopDataReq, AppReqBase);

// Ties one boss to its weaknesses. A boss 3 weak to attributes 1 and 4 is one entry with a list of
// two.
struct AdvantageAttribute {
  int worldBossMstId = 0;
  std::vector<int> weaknessAttributeList;
};
LUMO_RECORD(AdvantageAttribute, void, worldBossMstId, weaknessAttributeList);

struct WorldBossTopDataRes : AppResBase {
  SharedList<AdvantageAttribute> attributeList;
  // A list despite its singular name, so handle more than one element as well as none.
  SharedList<WorldBossTopData> current;
};
LUMO_RECORD(WorldBossTopDataRes, AppResBase, attributeList, current);

struct InitializeWorldBossDeckReq : AppReqBase {
  int worldBossMstId = 0;
};
LUMO_RECORD(InitializeWorldBossDeckReq, AppReqBase, worldBossMstId);

// The deck comes in four parts, with the support cards in a list of their own. Cards stand before
// units here and after them in WorldBossDeckDataSetRes, so go by field name and not by position.
struct InitializeWorldBossDeckRes : AppResBase {
  Shared<DeckDataRecord> deckData;
  SharedList<DeckCardDataRecord> deckCardDataList;
  SharedList<DeckUnitDataRecord> deckUnitDataList;
  SharedList<WorldBossSupportDeckCardDataRecord> supportDeckCardDataList;
};
LUMO_RECORD(InitializeWorldBossDeckRes, AppResBase, deckData, deckCardDataList, deckUnitDataList,
            supportDeckCardDataList);

struct WorldBossDeckDataSetReq : AppReqBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitData;
  SharedList<DeckCardDataRecord> DeckCardData;
  // Unset is different from set to an empty list, so test the optional before reading it. The
  // other deck fields have no such state.
  std::optional<SharedList<WorldBossSupportDeckCardDataRecord>> SupportDeckCardData;
};
LUMO_RECORD(WorldBossDeckDataSetReq, AppReqBase, DeckData, DeckUnitData, DeckCardData, SupportDeckCardData);

struct WorldBossDeckDataSetRes : AppResBase {
  Shared<DeckDataRecord> deckData;
  SharedList<DeckUnitDataRecord> deckUnitDataList;
  SharedList<DeckCardDataRecord> deckCardDataList;
  SharedList<WorldBossSupportDeckCardDataRecord> supportDeckCardDataList;
};
LUMO_RECORD(WorldBossDeckDataSetRes, AppResBase, deckData, deckUnitDataList, deckCardDataList, supportDeckCardDataList);

// Names no boss or deck, unlike InitializeWorldBossDeckReq, and the response brings the support
// cards alone.
struct SupportDeckDataReq : AppReqBase {};
LUMO_RECORD(SupportDeckDataReq, AppReqBase);

struct SupportDeckDataRes : AppResBase {
  SharedList<WorldBossSupportDeckCardDataRecord> supportDeckCardDataList;
};
LUMO_RECORD(SupportDeckDataRes, AppResBase, supportDeckCardDataList);

struct WorldBossFriendDataReq : AppReqBase {
  int worldBossMstId = 0;
};
LUMO_RECORD(WorldBossFriendDataReq, AppReqBase, worldBossMstId);

struct WorldBossFriendDataRes : AppResBase {
  // Uses the friend record named for quests, so a change to that record also affects this list.
  SharedList<QuestFriendListDataRecord> worldBossFriendList;
};
LUMO_RECORD(WorldBossFriendDataRes, AppResBase, worldBossFriendList);

struct StartWorldBossBattleReq : AppReqBase {
  int worldBossOpenDataId = 0;
  int friendUserId = 0;
};
LUMO_RECORD(StartWorldBossBattleReq, AppReqBase, worldBossOpenDataId, friendUserId);

struct StartWorldBossBattleRes : AppResBase {
  // Keep this id for the whole battle: FinishWorldBossBattleReq needs it to say which battle has
  // ended. It is 64-bit, unlike the open data id that started the battle.
  int64_t worldBossBattleDataId = 0;
  Shared<Model::Battle::AdventBattleData> adventBattleData;
};
LUMO_RECORD(StartWorldBossBattleRes, AppResBase, worldBossBattleDataId, adventBattleData);

struct FinishWorldBossBattleReq : AppReqBase {
  int64_t worldBossBattleDataId = 0;
  int score = 0;
  // Leaving a battle goes through the same finish request as ending it, with this flag set; score
  // is still sent beside it.
  bool isEscape = false;
};
LUMO_RECORD(FinishWorldBossBattleReq, AppReqBase, worldBossBattleDataId, score, isEscape);

// Gathers what the client has to update after a battle: the battle record, rewards, mission
// titles, user data and the two follow counts. There is no success flag here, and the text field
// is errorMessage, where the ranking response has error.
struct FinishWorldBossBattleRes : AppResBase {
  Shared<WorldBossBattleDataRecord> worldBossBattleData;
  Shared<ObtainedStuffs> rewardItemList;
  std::vector<std::string> achievementMissionTitleList;
  Shared<UserDataRecord> userData;
  Shared<RewardDiff> rewardDiff;
  int ownFollowCount = 0;
  int helperFollowerCount = 0;
  std::string errorMessage;
};
LUMO_RECORD(FinishWorldBossBattleRes, AppResBase, worldBossBattleData, rewardItemList, achievementMissionTitleList,
            userData, rewardDiff, ownFollowCount, helperFollowerCount, errorMessage);

struct WorldBossRankingRewardReq : AppReqBase {
  int worldBossOpenDataId = 0;
};
LUMO_RECORD(WorldBossRankingRewardReq, AppReqBase, worldBossOpenDataId);

struct WorldBossRankingRewardRes : AppResBase {
  // One ObtainedStuffs, as in the finish response, so the same code can read the rewards of both.
  Shared<ObtainedStuffs> rewardItemList;
  Shared<WorldBossUserDataRecord> worldBossUserData;
  int ownRanking = 0;
  std::string error;
};
LUMO_RECORD(WorldBossRankingRewardRes, AppResBase, rewardItemList, worldBossUserData, ownRanking, error);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/world_boss_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
