/*
 * Rebuilds the local lists of cards locked by the challenge cup and the limited arena. Each update
 * gathers lock rows through AddCardLock, which drops empty positions, and then writes them in a
 * single call. Two of the updates read deck rows already stored on the device, so those must be
 * saved before the locks are rebuilt.
 */
#include "data/player/arena_card_locks.h"

#include "api/records/card_records.h"
#include "api/records/challenge_cup_records.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/arena_repositories.h"

namespace Lumo {
namespace {

using Locks = SharedList<ChallengeCupCardDataRecord>;

// Makes these cards the whole lock list, all with one end time. An empty deck list therefore
// leaves no locks.
template <class DeckCard>
void LockOnly(const SharedList<DeckCard>& cards, DateTime closeTime) {
  Locks locks;
  for (const auto& card : cards) AddCardLock(locks, card->cardDataId, closeTime);
  ChallengeCupCardDataModelRepository::Instance()->ReplaceAll(locks);
}

}  // namespace

void ArenaCardLocks::UpdateChallengeCupCardData(const CardDataRes& res) {
  // An absent list leaves the stored locks as they are, while a present but empty one clears them.
  if (!res.LockCardList) return;
  Locks locks;
  for (const auto& entry : *res.LockCardList) {
    // Each entry brings its own end time, shared by the cards in it.
    for (const int64_t cardDataId : entry->CardDataIdList) AddCardLock(locks, cardDataId, entry->endTime);
  }
  ChallengeCupCardDataModelRepository::Instance()->ReplaceAll(locks);
}

void ArenaCardLocks::UpdateChallengeCupCardData(int challengeCupMstId, const ChallengeCupDeckDataEditRes& res) {
  LockOnly(res.DeckCardDataList,
           ChallengeCupMstModelRepository::Instance()->GetByChallengeCupMstId(challengeCupMstId)->closeTime);
}

void ArenaCardLocks::UpdateChallengeCupCardDataByMst(const Shared<ChallengeCupMstRecord>& cup) {
  if (!cup) return;
  Locks locks;
  for (const auto& card : ChallengeCupDeckCardDataRepository::Instance()->allRecordList()) {
    // The stored decks may belong to several cups, and only this cup's cards may take its close
    // time.
    if (card->challengeCupMstId == cup->challengeCupMstId) AddCardLock(locks, card->cardDataId, cup->closeTime);
  }
  ChallengeCupCardDataModelRepository::Instance()->InsertOrReplaceByList(locks);
}

void ArenaCardLocks::UpdateChallengeCupCardDeckDataList(const SharedList<ChallengeCupDeckCardDataRecord>& cards,
                                                        DateTime closeTime) {
  LockOnly(cards, closeTime);
}

void ArenaCardLocks::UpdateLimitedArenaDeckData(int limitedArenaMstId) {
  const auto arena = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecordByMstId(limitedArenaMstId);
  const auto cards = LimitedArenaDeckCardDataModelRepository::Instance()->GetInSession();
  SharedList<LimitedArenaCardDataRecord> locks;
  if (arena && cards) {
    // The cards come from the arena now held, so the id passed in has to be that arena's for the
    // close time to fit them.
    for (const auto& card : *cards) AddCardLock(locks, card->cardDataId, arena->closeTime);
  }
  // Runs even when nothing was gathered, so the old locks go once no arena is in session.
  LimitedArenaCardDataModelRepository::Instance()->ReplaceAll(locks);
}

}  // namespace Lumo
