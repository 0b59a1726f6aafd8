// Requests and responses for the challenge cup.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/battle_status.h"
#include "api/records/pvp_records.h"
#include "api/records/record_bases.h"
#include "battle/data/battle_records.h"
#include "data/master/records/challenge_cup.h"
#include "data/player/records/arena_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/obtained_stuffs.h"

namespace Lumo {

// Follows the challenge cup from the player's standing through the deck, the opponents, the match
// and the battle to the result, the ranking and the rewards. Two ids tie the calls together:
// challengeCupMstId names the cup and challengeCupBattleDataId the battle, which the requests for
// rematching, matching, starting and finishing send. Decks are answered in an edit shape and in a
// shorter one with part of its fields. Each LUMO_RECORD repeats its struct's fields, so a new one
// goes into both. The endpoints come last, as their rows name these records.
struct ChallengeCupUserDataReq : AppReqBase {
  int challengeCupMstId = 0;
  int64_t challengeCupBattleDataId = 0;
};
LUMO_RECORD(ChallengeCupUserDataReq, AppReqBase, challengeCupMstId, challengeCupBattleDataId);

struct ChallengeCupUserDataRes : AppResBase {
  Shared<ChallengeCupMstRecord> ChallengeCupMst;
  SharedList<ChallengeCupRuleMstRecord> ChallengeCupRuleMstList;
  Shared<ChallengeCupUserDataRecord> ChallengeCupUserData;
  Shared<ChallengeCupUserSeasonDataRecord> ChallengeCupUserSeasonData;
  // The type is written with Lumo:: because the member takes its name; the bare name would change
  // its meaning within the struct, which C++ does not allow. The ChallengeCupBattleData members
  // below are written so for the same reason.
  Shared<Lumo::RankingData> RankingData;
};
LUMO_RECORD(ChallengeCupUserDataRes, AppResBase, ChallengeCupMst, ChallengeCupRuleMstList, ChallengeCupUserData,
            ChallengeCupUserSeasonData, RankingData);

// A cup deck as the arena's screens read it, from the answer of the edit shape: its cards come as any deck's.
struct ChallengeCupDeckDataSetRes : AppResBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
};
LUMO_RECORD(ChallengeCupDeckDataSetRes, AppResBase, DeckData, DeckUnitDataList, DeckCardDataList);

struct ChallengeCupDeckDataListRes : AppResBase {
  // Each entry is a whole single-deck answer, so code for one deck can take an entry as it is.
  SharedList<ChallengeCupDeckDataSetRes> contentList;
};
LUMO_RECORD(ChallengeCupDeckDataListRes, AppResBase, contentList);

// Has the three fields of ChallengeCupDeckDataSetRes under the same names and types, and two more.
// One answer can so be read as either record, and a rename or a change of type has to be made in
// both.
struct ChallengeCupDeckDataEditRes : AppResBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  Shared<ExUserDeckDataRecord> ExDeckData;
  Shared<UserFormationDataRecord> FormationData;
};
LUMO_RECORD(ChallengeCupDeckDataEditRes, AppResBase, DeckData, DeckUnitDataList, DeckCardDataList, ExDeckData,
            FormationData);

struct ChallengeCupDeckDataEditListRes : AppResBase {
  SharedList<ChallengeCupDeckDataEditRes> contentList;
};
LUMO_RECORD(ChallengeCupDeckDataEditListRes, AppResBase, contentList);

// Takes the fields of the edit shape except FormationData, so a formation does not travel with the
// deck.
struct ChallengeCupDeckDataSetReq : AppReqBase {
  int challengeCupMstId = 0;
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  Shared<ExUserDeckDataRecord> ExDeckData;
};
LUMO_RECORD(ChallengeCupDeckDataSetReq, AppReqBase, challengeCupMstId, DeckData, DeckUnitDataList, DeckCardDataList,
            ExDeckData);

// Names no battle: the answer brings ChallengeCupBattleData, and the later requests name theirs by
// id.
struct ChallengeCupGetOpponentListReq : AppReqBase {
  int challengeCupMstId = 0;
};
LUMO_RECORD(ChallengeCupGetOpponentListReq, AppReqBase, challengeCupMstId);

struct ChallengeCupRemachingOpponentListReq : AppReqBase {
  int challengeCupMstId = 0;
  int64_t challengeCupBattleDataId = 0;
};
LUMO_RECORD(ChallengeCupRemachingOpponentListReq, AppReqBase, challengeCupMstId, challengeCupBattleDataId);

// Keeps an opponent's season row and user together, so no two lists have to be matched by
// position.
struct OpponentChallengeCupUser {
  Shared<ChallengeCupUserSeasonDataRecord> OpponentChallengeCupUserSeasonData;
  Shared<OpponentPvpUserEntity> OpponentUser;
};
LUMO_RECORD(OpponentChallengeCupUser, void, OpponentChallengeCupUserSeasonData, OpponentUser);

struct ChallengeCupGetOpponentListRes : AppResBase {
  Shared<Lumo::ChallengeCupBattleData> ChallengeCupBattleData;
  SharedList<OpponentChallengeCupUser> OpponentChallengeCupUserList;
};
LUMO_RECORD(ChallengeCupGetOpponentListRes, AppResBase, ChallengeCupBattleData, OpponentChallengeCupUserList);

struct ChallengeCupMatchReq : AppReqBase {
  int challengeCupMstId = 0;
  int64_t challengeCupBattleDataId = 0;
  int opponentUserId = 0;
};
LUMO_RECORD(ChallengeCupMatchReq, AppReqBase, challengeCupMstId, challengeCupBattleDataId, opponentUserId);

// ChallengeCupRematch reads another answer as this record and counts on ChallengeCupBattleData
// alone, so the other members may be null or empty then.
struct ChallengeCupMatchRes : AppResBase {
  Shared<Lumo::ChallengeCupBattleData> ChallengeCupBattleData;
  Shared<ChallengeCupUserSeasonDataRecord> OpponentChallengeCupUserSeasonData;
  Shared<OpponentPvpUserEntity> OpponentUser;
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  Shared<Lumo::RankingData> RankingData;
  Shared<UserFormationDataRecord> FormationData;
};
LUMO_RECORD(ChallengeCupMatchRes, AppResBase, ChallengeCupBattleData, OpponentChallengeCupUserSeasonData, OpponentUser,
            DeckData, DeckCardDataList, RankingData, FormationData);

struct ChallengeCupBattleReq : AppReqBase {
  int challengeCupMstId = 0;
  int64_t challengeCupBattleDataId = 0;
  // An int, unlike the battle's id above, so a wider deck id would be cut short.
  int challengeCupUserDeckDataId = 0;
};
LUMO_RECORD(ChallengeCupBattleReq, AppReqBase, challengeCupMstId, challengeCupBattleDataId, challengeCupUserDeckDataId);

// The cup's battle starts with the same answer as the arena's.
using ChallengeCupBattleRes = PvpBattleRes;

struct ChallengeCupResultReq : AppReqBase {
  int64_t challengeCupBattleDataId = 0;
  // Starts as 0, which is no ArenaBattleStatus: ResultWinning is 3 and ResultLosing 4. The caller
  // therefore has to set it before sending.
  ArenaBattleStatus status = {};
  int exAttackCount = 0;
};
LUMO_RECORD(ChallengeCupResultReq, AppReqBase, challengeCupBattleDataId, status, exAttackCount);

struct ChallengeCupResultRes : AppResBase {
  Shared<Lumo::ChallengeCupBattleData> ChallengeCupBattleData;
  // With the season's row from before and after, a screen can show the change without having kept
  // the old one.
  Shared<ChallengeCupUserSeasonDataRecord> BeforeChallengeCupUserSeasonData;
  Shared<ChallengeCupUserSeasonDataRecord> AfterChallengeCupUserSeasonData;
  // This list and the next have the same type, so the compiler does not notice if they are
  // swapped.
  SharedList<PvpBattlePointBonusList> ChallengeCupBattlePointList;
  SharedList<PvpBattlePointBonusList> ChallengeCupBattleAccumulationPointList;
  std::vector<std::string> achievementMissionTitleList;
  Shared<ObtainedStuffs> PointAchievementRewardPresentList;
  Shared<ObtainedStuffs> ParticipationRewardPresentList;
  // Both counts have a field whatever the outcome, so the reader picks one by the battle's result.
  int ParticipationRewardMedalNumForWinner = 0;
  int ParticipationRewardMedalNumForLoser = 0;
};
LUMO_RECORD(ChallengeCupResultRes, AppResBase, ChallengeCupBattleData, BeforeChallengeCupUserSeasonData,
            AfterChallengeCupUserSeasonData, ChallengeCupBattlePointList, ChallengeCupBattleAccumulationPointList,
            achievementMissionTitleList, PointAchievementRewardPresentList, ParticipationRewardPresentList,
            ParticipationRewardMedalNumForWinner, ParticipationRewardMedalNumForLoser);

struct ChallengeCupRankRes : AppResBase {
  SharedList<ChallengeCupRankEntity> ChallengeCupRankingUserDataList;
};
LUMO_RECORD(ChallengeCupRankRes, AppResBase, ChallengeCupRankingUserDataList);

struct ChallengeCupRewardRes : AppResBase {
  // A PvpPresentList, where the result's presents are ObtainedStuffs, so code written for one does
  // not simply take the other.
  Shared<PvpPresentList> PresentList;
  Shared<ChallengeCupUserSeasonDataRecord> ChallengeCupUserSeasonData;
  SharedList<ChallengeCupRankingRewardMstRecord> ChallengeCupRankingRewardMstList;
};
LUMO_RECORD(ChallengeCupRewardRes, AppResBase, PresentList, ChallengeCupUserSeasonData,
            ChallengeCupRankingRewardMstList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/challenge_cup_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
