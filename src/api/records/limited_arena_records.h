// Requests and responses for the limited arena.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/battle_status.h"
#include "api/records/record_bases.h"
#include "battle/data/battle_records.h"
#include "data/master/records/limited_arena.h"
#include "data/player/records/arena_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/limited_arena_records.h"

namespace Lumo {

struct LimitedArenaTopReq : AppReqBase {};
LUMO_RECORD(LimitedArenaTopReq, AppReqBase);

struct LimitedArenaRewardReq : AppReqBase {};
LUMO_RECORD(LimitedArenaRewardReq, AppReqBase);

// Gathers the rules, as lists of master records, and the two sides, as one record each. Several of
// the lists have similar names, but their element types differ, so assigning one to another does
// not compile.
struct LimitedArenaTopRes : AppResBase {
  bool isReceiveRewardTime = false;
  SharedList<LimitedArenaParamRuleEffectiveMstRecord> LimitedArenaParamRuleEffectiveMstList;
  SharedList<LimitedArenaCardBanMstRecord> LimitedArenaCardBanMstList;
  SharedList<LimitedArenaSkillInvalidMstRecord> LimitedArenaSkillInvalidMstList;
  SharedList<LimitedArenaFieldRuleMstRecord> LimitedArenaFieldRuleMstList;
  SharedList<LimitedArenaFieldRuleInvalidMstRecord> LimitedArenaFieldRuleInvalidMstList;
  // Holds LimitedArenaPointMstRecord entries, although its name says ViewData where the lists
  // above say Mst.
  SharedList<LimitedArenaPointMstRecord> LimitedArenaPointViewDataList;
  // Needs Lumo:: before the type, as OpponentUser does, because the member's own name hides the
  // type's in this struct. LimitedArenaResultRes has members of the same two names with another
  // type, LimitedArenaUserData.
  Shared<Lumo::PlayerUser> PlayerUser;
  Shared<Lumo::OpponentUser> OpponentUser;
};
LUMO_RECORD(LimitedArenaTopRes, AppResBase, isReceiveRewardTime, LimitedArenaParamRuleEffectiveMstList,
            LimitedArenaCardBanMstList, LimitedArenaSkillInvalidMstList, LimitedArenaFieldRuleMstList,
            LimitedArenaFieldRuleInvalidMstList, LimitedArenaPointViewDataList, PlayerUser, OpponentUser);

struct LimitedArenaEditDeckReq : AppReqBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  // One record here, while ExUserDeckDataRes in deck_records.h has a list under the same name;
  // code cannot treat the two alike.
  Shared<ExUserDeckDataRecord> ExDeckData;
};
LUMO_RECORD(LimitedArenaEditDeckReq, AppReqBase, DeckData, DeckUnitDataList, DeckCardDataList, ExDeckData);

// Repeats the four deck members of the request with the same names and types, so an edited deck
// can be compared or replaced member by member. A change to one of the structs should be weighed
// for the other.
struct LimitedArenaEditDeckRes : AppResBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  Shared<ExUserDeckDataRecord> ExDeckData;
  // False until set, so a response without this value reads as if no defence deck had been edited.
  bool isDefenceDeckEdited = false;
};
LUMO_RECORD(LimitedArenaEditDeckRes, AppResBase, DeckData, DeckUnitDataList, DeckCardDataList, ExDeckData,
            isDefenceDeckEdited);

struct LimitedArenaBattleReq : AppReqBase {
  // The same name and width as in LimitedArenaResultReq, so the id that opened a battle can be
  // passed on unchanged when its result is reported.
  int64_t limitedArenaBattleDataId = 0;
};
LUMO_RECORD(LimitedArenaBattleReq, AppReqBase, limitedArenaBattleDataId);

// Sets out a battle with separate members for the player and the opponent. The two sides have
// matching types, so a mix-up between them compiles without a word.
struct LimitedArenaBattleRes : AppResBase {
  Shared<BattleStageDataEntity> ArenaStageData;
  // A Model::Battle::DeckData, not the DeckDataRecord that the edit request and response use, so a
  // deck from there cannot be assigned here.
  Shared<Model::Battle::DeckData> PlayerDeckData;
  Shared<Model::Battle::DeckData> OpponentDeckData;
  int ExAttackDamage = 0;
  // Goes with PlayerFormationData below, as the opponent's id goes with the opponent's list; keep
  // the pairs together when copying.
  int PlayerFormationMstId = 0;
  SharedList<FormationData> PlayerFormationData;
  int OpponentFormationMstId = 0;
  SharedList<FormationData> OpponentFormationData;
  // Qualified, like the next member, since both carry the name of their own element type.
  SharedList<Lumo::LimitedArenaFieldRuleData> LimitedArenaFieldRuleData;
  SharedList<Lumo::LimitedArenaFieldRuleInvalidData> LimitedArenaFieldRuleInvalidData;
  // Plain strings, whereas LimitedArenaTopRes gives its invalid skills as master records in
  // LimitedArenaSkillInvalidMstList.
  std::vector<std::string> LimitedArenaSkillInvalidData;
  SharedList<LimitedBattleDetailData> BattleDetailData;
  bool isOmmitCutinSkillAnimation = false;
};
LUMO_RECORD(LimitedArenaBattleRes, AppResBase, ArenaStageData, PlayerDeckData, OpponentDeckData, ExAttackDamage,
            PlayerFormationMstId, PlayerFormationData, OpponentFormationMstId, OpponentFormationData,
            LimitedArenaFieldRuleData, LimitedArenaFieldRuleInvalidData, LimitedArenaSkillInvalidData, BattleDetailData,
            isOmmitCutinSkillAnimation);

struct LimitedArenaResultReq : AppReqBase {
  int64_t limitedArenaBattleDataId = 0;
  // Value-initialized by the braces, so it is defined but says nothing about the battle until the
  // caller sets it.
  ArenaBattleStatus status = {};
  // 0 until set, which is also what a side with no unit left would give; set both counts before
  // sending.
  int playerAliveUnitNum = 0;
  int opponentAliveUnitNum = 0;
};
LUMO_RECORD(LimitedArenaResultReq, AppReqBase, limitedArenaBattleDataId, status, playerAliveUnitNum,
            opponentAliveUnitNum);

struct LimitedArenaResultRes : AppResBase {
  // An int, while the requests take the battle id as int64_t; passing it on widens it without
  // loss.
  int NextLimitedArenaBattleDataId = 0;
  int OpponentLimitedArenaAccumulationPoint = 0;
  Shared<LimitedArenaBattleDataRecord> LimitedArenaBattleData;
  // The season before and after the battle, as two records of one type. A change is found by
  // comparing them; swapped, it would come out with the opposite sign.
  Shared<LimitedArenaUserSeasonDataRecord> BeforeLimitedArenaUserSeasonData;
  Shared<LimitedArenaUserSeasonDataRecord> AfterLimitedArenaUserSeasonData;
  SharedList<PvpBattlePointBonusList> LimitedArenaBattleAccumulationPointList;
  Shared<LimitedArenaUserData> PlayerUser;
  Shared<LimitedArenaUserData> OpponentUser;
};
LUMO_RECORD(LimitedArenaResultRes, AppResBase, NextLimitedArenaBattleDataId, OpponentLimitedArenaAccumulationPoint,
            LimitedArenaBattleData, BeforeLimitedArenaUserSeasonData, AfterLimitedArenaUserSeasonData,
            LimitedArenaBattleAccumulationPointList, PlayerUser, OpponentUser);

struct LimitedArenaRewardRes : AppResBase {
  Shared<LimitedArenaUserSeasonDataRecord> LimitedArenaUserSeasonData;
  SharedList<LimitedArenaRankingRewardMstRecord> LimitedArenaRankingRewardMstList;
  // A single LimitedArenaPresentList, whose type is a list by name only here; it is not a
  // SharedList like the member above.
  Shared<LimitedArenaPresentList> PresentList;
};
LUMO_RECORD(LimitedArenaRewardRes, AppResBase, LimitedArenaUserSeasonData, LimitedArenaRankingRewardMstList,
            PresentList);

struct LimitedArenaRankingReq : AppReqBase {
  // Names the arena by its master id, not by the battle id of the requests above, and is an int,
  // not an int64_t.
  int limitedArenaMstId = 0;
};
LUMO_RECORD(LimitedArenaRankingReq, AppReqBase, limitedArenaMstId);

struct LimitedArenaRankingRes : AppResBase {
  // A response with no entry leaves this list empty, so a reader must not count on a first rank.
  SharedList<LimitedArenaRankEntity> LimitedArenaRankingUserDataList;
};
LUMO_RECORD(LimitedArenaRankingRes, AppResBase, LimitedArenaRankingUserDataList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/limited_arena_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
