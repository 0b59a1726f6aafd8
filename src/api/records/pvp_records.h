// Requests and responses for the regular arena.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/battle_status.h"
#include "api/records/record_bases.h"
#include "battle/data/battle_records.h"
#include "data/player/records/arena_records.h"
#include "data/player/records/deck_records.h"

namespace Lumo {

// Carries an arena battle from matching through its start to its result or its abandonment, along
// with season rewards and the arena's parties. The 64-bit pvpBattleDataId ties the steps together:
// the battle, result and quit requests of one battle must carry the same value. Descriptions are
// compiled in two places, so a new record needs its LUMO_RECORD_TYPE line in either
// pvp_records.cpp or pvp_deck_records.cpp, not in both.
struct PvpDataReq : AppReqBase {
  int pvpDataId = 0;
  int64_t pvpBattleDataId = 0;
};
LUMO_RECORD(PvpDataReq, AppReqBase, pvpDataId, pvpBattleDataId);

struct PvpDataRes : AppResBase {
  Shared<PvpEntity> PvpData;
  SharedList<PvpRankEntity> PvpRankingUserDataList;
};
LUMO_RECORD(PvpDataRes, AppResBase, PvpData, PvpRankingUserDataList);

struct PvpUserDataRes : AppResBase {
  Shared<PvpEntity> PvpData;
  Shared<PvpDataRecord> PvpUserData;
  Shared<CampaignEntity> PvpCampaignData;
  Shared<PvpRankingEntity> RankingData;
};
LUMO_RECORD(PvpUserDataRes, AppResBase, PvpData, PvpUserData, PvpCampaignData, RankingData);

struct PvpMatchingRes : AppResBase {
  Shared<PvpBattleDataRecord> PvpBattleData;
  Shared<PvpDataRecord> OpponentPvpUserData;
  Shared<OpponentPvpUserEntity> OpponentUser;
};
LUMO_RECORD(PvpMatchingRes, AppResBase, PvpBattleData, OpponentPvpUserData, OpponentUser);

// The battle id comes before pvpDataId here, the reverse of PvpDataReq, so set these members by
// name and not by position.
struct PvpBattleReq : AppReqBase {
  int64_t pvpBattleDataId = 0;
  int pvpDataId = 0;
  int deckDataId = 0;
};
LUMO_RECORD(PvpBattleReq, AppReqBase, pvpBattleDataId, pvpDataId, deckDataId);

struct PvpBattleRes : AppResBase {
  Shared<BattleStageDataEntity> ArenaStageData;
  // The two sides have the same types throughout, so exchanging player and opponent would compile
  // without a warning.
  Shared<Model::Battle::DeckData> PlayerDeckData;
  Shared<Model::Battle::DeckData> OpponentDeckData;
  int ExAttackDamage = 0;
  int PlayerFormationMstId = 0;
  SharedList<FormationData> PlayerFormationData;
  int OpponentFormationMstId = 0;
  SharedList<FormationData> OpponentFormationData;
  bool isOmmitCutinSkillAnimation = false;
};
LUMO_RECORD(PvpBattleRes, AppResBase, ArenaStageData, PlayerDeckData, OpponentDeckData, ExAttackDamage,
            PlayerFormationMstId, PlayerFormationData, OpponentFormationMstId, OpponentFormationData,
            isOmmitCutinSkillAnimation);

struct PvpResultReq : AppReqBase {
  int64_t pvpBattleDataId = 0;
  // The empty braces value-initialise the status, so a request in which it was not set does not
  // hold an indeterminate value.
  ArenaBattleStatus status = {};
  int exAttackCount = 0;
};
LUMO_RECORD(PvpResultReq, AppReqBase, pvpBattleDataId, status, exAttackCount);

struct PvpResultRes : AppResBase {
  Shared<PvpBattleDataRecord> PvpBattleData;
  // Snapshots from before and after the battle, of one type, so a change can be shown as their
  // difference without keeping the earlier record: 1200 before and 1230 after give +30.
  Shared<PvpDataRecord> BeforePvpUserData;
  Shared<PvpDataRecord> AfterPvpUserData;
  // The type is qualified with Lumo:: because the member has the same name; unqualified, the name
  // would change its meaning inside the struct, which C++ does not allow.
  SharedList<Lumo::PvpBattlePointBonusList> PvpBattlePointBonusList;
  int FriendPoint = 0;
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(PvpResultRes, AppResBase, PvpBattleData, BeforePvpUserData, AfterPvpUserData, PvpBattlePointBonusList,
            FriendPoint, achievementMissionTitleList);

struct PvpRewardRes : AppResBase {
  Shared<PvpPresentList> PresentList;
  // Qualified for the same reason as PvpBattlePointBonusList above.
  Shared<Lumo::PvpUserSeasonData> PvpUserSeasonData;
  // Rank and ranking rewards are separate lists of the same element type, with names that are
  // easily confused.
  SharedList<PvpRankRewardData> PvpRankRewardMstList;
  SharedList<PvpRankRewardData> PvpRankingRewardMstList;
};
LUMO_RECORD(PvpRewardRes, AppResBase, PresentList, PvpUserSeasonData, PvpRankRewardMstList, PvpRankingRewardMstList);

struct PvpQuitBattleReq : AppReqBase {
  int64_t pvpBattleDataId = 0;
};
LUMO_RECORD(PvpQuitBattleReq, AppReqBase, pvpBattleDataId);

// Adds no success flag, so the caller has only the base part to go by.
struct PvpQuitBattleRes : AppResBase {};
LUMO_RECORD(PvpQuitBattleRes, AppResBase);

struct PvpIsOpenReq : AppReqBase {};
LUMO_RECORD(PvpIsOpenReq, AppReqBase);

struct PvpMainDeckDataReq : AppReqBase {};
LUMO_RECORD(PvpMainDeckDataReq, AppReqBase);

struct PvpIsOpenRes : AppResBase {
  bool isPvpOpen = false;
};
LUMO_RECORD(PvpIsOpenRes, AppResBase, isPvpOpen);

// The party as it is to be stored. The answer returns the same four parts, two of them under names
// ending in List, and adds the formation, which cannot be set through this request.
struct PvpDeckDataSetReq : AppReqBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitData;
  SharedList<DeckCardDataRecord> DeckCardData;
  Shared<ExUserDeckDataRecord> ExDeckData;
};
LUMO_RECORD(PvpDeckDataSetReq, AppReqBase, DeckData, DeckUnitData, DeckCardData, ExDeckData);

struct PvpDeckDataSetRes : AppResBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  Shared<ExUserDeckDataRecord> ExDeckData;
  Shared<UserFormationDataRecord> FormationData;
};
LUMO_RECORD(PvpDeckDataSetRes, AppResBase, DeckData, DeckUnitDataList, DeckCardDataList, ExDeckData, FormationData);

// Nests whole PvpDeckDataSetRes records, one for each party, so a field added there appears in
// this answer too.
struct PvpDeckDataListRes : AppResBase {
  SharedList<PvpDeckDataSetRes> contentList;
};
LUMO_RECORD(PvpDeckDataListRes, AppResBase, contentList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/pvp_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
