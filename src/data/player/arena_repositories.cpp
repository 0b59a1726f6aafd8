/*
 * Reads the stored arena decks, card locks and season standing, leaving out what no longer
 * applies. Locks are filtered by the server's clock on each read, and limited arena rows by the
 * arena now held, so outdated rows can stay in the tables without being returned. The deck checks
 * all build on GetInSession.
 */
#include "data/player/arena_repositories.h"

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/records/arena_party_rules.h"

namespace Lumo {

namespace {

// Reads the clock at each test instead of keeping a time, so a lock lapses without any update to
// the table.
constexpr auto IsStillLocked = [](const auto& lock) {
  return ArenaPartyRules::Holds(lock.endTime, ServerTimeUtility::Now());
};

}  // namespace

SharedList<ChallengeCupDeckCardDataRecord> ChallengeCupDeckCardDataRepository::GetDeckDataInEvent(int eventId) {
  return Where(&ChallengeCupDeckCardDataRecord::challengeCupMstId, eventId);
}

Shared<ChallengeCupCardDataRecord> ChallengeCupCardDataModelRepository::GetDataByChallengeCupMstId(int64_t cardDataId) {
  return First(&ChallengeCupCardDataRecord::cardDataId, cardDataId, IsStillLocked);
}

std::optional<SharedList<LimitedArenaDeckCardDataRecord>> LimitedArenaDeckCardDataModelRepository::GetInSession() {
  const auto arena = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord();
  // Absent and empty differ: if an arena is held but the stored rows all belong to an earlier one,
  // the result is a present, empty list.
  if (!arena || allRecordList().empty()) return std::nullopt;
  return Where(&LimitedArenaDeckCardDataRecord::limitedArenaMstId, arena->limitedArenaMstId);
}

std::optional<SharedList<LimitedArenaDeckCardDataRecord>> LimitedArenaDeckCardDataModelRepository::GetByDeckType(
    bool isDefence) {
  auto rows = GetInSession();
  // A row without a deck type is removed for either side, since an absent type equals neither
  // text. Only the local list shrinks, not the table.
  if (rows) std::erase_if(*rows, [&](const auto& row) { return row->deckType != (isDefence ? "defence" : "offence"); });
  return rows;
}

bool LimitedArenaDeckCardDataModelRepository::IsFixDefenceDeck() {
  return CountLeaders("defence") >= DefenceDeckfixCount;
}

bool LimitedArenaDeckCardDataModelRepository::IsFixOffenceDeck() {
  return CountLeaders("offence") >= OffenceDeckfixCount;
}

// A row without a deck type counts for both sides.
int LimitedArenaDeckCardDataModelRepository::CountLeaders(const std::string& deckType) {
  const auto rows = GetInSession();
  if (!rows) return 0;
  // Two "defence" leaders and one leader without a type make 3 for defence, which meets
  // DefenceDeckfixCount. The untyped one also adds 1 for offence. A leader position with card id 0
  // is not counted.
  return seq::Count(*rows, [&](const auto& row) {
    return row->deckType.value_or(deckType) == deckType && row->deckIndex == CommonConst::DECKINDEX_LEADER &&
           row->cardIndex == CommonConst::CARDINDEX_GEAR && row->cardDataId > 0;
  });
}

Shared<LimitedArenaCardDataRecord> LimitedArenaCardDataModelRepository::GetDataByCardDataId(int64_t cardDataId) {
  return First(&LimitedArenaCardDataRecord::cardDataId, cardDataId, IsStillLocked);
}

Shared<LimitedArenaUserSeasonDataRecord> LimitedArenaUserSeasonDataModelRepository::GetInSession() {
  const auto arena = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord();
  // Null both when no arena is held and when the player has no row for the held one.
  return arena ? First(&LimitedArenaUserSeasonDataRecord::limitedArenaMstId, arena->limitedArenaMstId) : nullptr;
}

}  // namespace Lumo
