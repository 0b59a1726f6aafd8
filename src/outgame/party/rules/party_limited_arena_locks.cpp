/*
 * Rebuilds the lock table of the limited arena from the deck in session, with the arena's closing
 * time as the end of the locks.
 */
#include "data/master/limited_arena_repositories.h"
#include "data/player/arena_repositories.h"
#include "outgame/party/rules/card_locks.h"
#include "outgame/party/rules/party_limited_arena_logic.h"

namespace Lumo {

void PartyLimitedArenaLogic::UpdateLimitedArenaDeckData(int limitedArenaMstId) {
  const auto arena = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecordByMstId(limitedArenaMstId);
  const auto cards = LimitedArenaDeckCardDataModelRepository::Instance()->GetInSession();
  SharedList<LimitedArenaCardDataRecord> locks;
  if (arena && cards) {
    for (const auto& card : *cards) AddCardLock(locks, card->cardDataId, arena->closeTime);
  }
  // Runs even without an arena or a deck, which then clears the locks.
  LimitedArenaCardDataModelRepository::Instance()->ReplaceAll(locks);
}

}  // namespace Lumo
