/*
 * Answers questions about the shared party pages and converts a limited arena response into the
 * parameter that the screens read. SetLimitedArenaParameter builds the new entity completely and
 * stores it last. It always fills in an opponent, so from then on IsInitLimitedArenaPartyView
 * returns false for that parameter.
 */
#include "data/entity/party/quest_party_singleton.h"

#include <algorithm>

#include "api/records/limited_arena_records.h"
#include "base/seq.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/party_data_entity.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/records/user_records.h"
#include "data/player/user_repositories.h"

namespace Lumo {
namespace {

// Works for the player's and the opponent's side alike, as both carry the same standing and season
// fields. `user` is passed separately because the player's comes from the repository and the
// opponent's from the response. Each of the three sources may be null and then leaves its fields
// at their defaults.
template <class Side>
Shared<PvpBattleUserInfo> InfoOf(const Side& side, const Shared<UserDataRecord>& user) {
  const auto info = MakeShared<PvpBattleUserInfo>();
  if (user) {
    info->name = user->name;
    info->level = user->level;
    info->userIconMstId = user->userIconMstId;
  }
  if (const auto& standing = side.PvpUserData) {
    info->rank = QuestPartySingleton::GetLimitedArenaRank(standing->limitedArenaSymbolType, standing->grade);
    info->symbolMstId = standing->limitedArenaSymbolType;
  }
  if (side.LimitedArenaUserSeasonData) info->point = side.LimitedArenaUserSeasonData->accumulationPoint;
  return info;
}

}  // namespace

Shared<PartyDataEntity> QuestPartySingleton::GetDeckByDeckDataId(int deckDataId) const {
  return seq::Find(deckDataList, [&](const auto& page) { return page->deck->deckDataId == deckDataId; });
}

int QuestPartySingleton::GetDeckIndexByDeckDataId(int deckDataId) const {
  const auto page = GetDeckByDeckDataId(deckDataId);
  // A placeholder page has the deck id 0, like a choice that was never made.
  return page ? std::max(page->deckIndex - 1, 0) : 0;
}

// The parameter itself must already be set; only its opponent may be absent.
bool QuestPartySingleton::IsInitChallengeCupPartyView() const { return !challengeCupParameter->OpponentInfo; }
bool QuestPartySingleton::IsInitLimitedArenaPartyView() const { return !limitedArenaParameter->OpponentInfo; }

void QuestPartySingleton::SetLimitedArenaParameter(const Shared<LimitedArenaTopRes>& res) {
  constexpr int kLimitedArenaKind = 2;
  // This is the response's own object and not a copy, so edits to the list show in `res` too.
  limitedArenaDeckDataEditList = res->PlayerUser;
  const auto entry = MakeShared<LimiteArenaEntity>();
  if (const auto arena = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord())
    entry->limitedArenaMstId = arena->limitedArenaMstId;
  entry->PvpEVENT = kLimitedArenaKind;
  entry->limitedArenaBattleDataId = entry->nextLimitedArenaBattleDataId = res->PlayerUser->NextLimitedArenaBattleDataId;
  entry->OpponentContentList = res->OpponentUser->contentList;
  entry->OpponentRankingData = res->OpponentUser->RankingData;
  entry->OpponentUserData = res->OpponentUser->UserData;
  entry->PlayerInfo = InfoOf(*res->PlayerUser, UserDataModelRepository::Instance()->GetUserData());
  entry->OpponentInfo = InfoOf(*res->OpponentUser, res->OpponentUser->UserData);
  limitedArenaParameter = entry;
}

// `grade` counts only for symbol type 0: type 0 with grade "A" gives "A", while type 1 gives "GM1"
// whatever the grade is. An unlisted type gives an empty text.
std::string QuestPartySingleton::GetLimitedArenaRank(int limitedArenaSymbolType, const std::string& grade) {
  switch (limitedArenaSymbolType) {
    case 0:
      return grade;
    case 1:
      return "GM1";
    case 2:
      return "SS";
    default:
      return "";
  }
}

}  // namespace Lumo
