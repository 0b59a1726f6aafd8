/*
 * Keeps the table of cards locked by the challenge cup in step with server replies, deck edits and
 * stored decks. Three of the updates replace the whole table, so earlier locks vanish;
 * UpdateChallengeCupCardDataByMst merges its locks instead.
 */
#include "api/records/card_records.h"
#include "api/records/challenge_cup_records.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/player/arena_repositories.h"
#include "outgame/party/rules/card_locks.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"

namespace Lumo {
namespace {

using Locks = SharedList<ChallengeCupCardDataRecord>;

// A deck of empty positions gives no locks, and so clears the table.
template <class DeckCard>
void LockOnly(const SharedList<DeckCard>& cards, DateTime closeTime) {
  Locks locks;
  for (const auto& card : cards) AddCardLock(locks, card->cardDataId, closeTime);
  ChallengeCupCardDataModelRepository::Instance()->ReplaceAll(locks);
}

}  // namespace

void PartyChallengeCupLogic::UpdateChallengeCupCardData(const CardDataRes& res) {
  // A reply without the list leaves the locks alone, while an empty list clears them.
  if (!res.LockCardList) return;
  Locks locks;
  for (const auto& entry : *res.LockCardList) {
    for (const int64_t cardDataId : entry->CardDataIdList) AddCardLock(locks, cardDataId, entry->endTime);
  }
  ChallengeCupCardDataModelRepository::Instance()->ReplaceAll(locks);
}

void PartyChallengeCupLogic::UpdateChallengeCupCardData(int challengeCupMstId, const ChallengeCupDeckDataEditRes& res) {
  LockOnly(res.DeckCardDataList,
           ChallengeCupMstModelRepository::Instance()->GetByChallengeCupMstId(challengeCupMstId)->closeTime);
}

void PartyChallengeCupLogic::UpdateChallengeCupCardDataByMst(const Shared<ChallengeCupMstRecord>& cup) {
  if (!cup) return;
  Locks locks;
  for (const auto& card : ChallengeCupDeckCardDataRepository::Instance()->allRecordList()) {
    if (card->challengeCupMstId == cup->challengeCupMstId) AddCardLock(locks, card->cardDataId, cup->closeTime);
  }
  // Adds to the table, so locks on cards outside this cup's stored deck stay in force.
  ChallengeCupCardDataModelRepository::Instance()->InsertOrReplaceByList(locks);
}

void PartyChallengeCupLogic::UpdateChallengeCupCardDeckDataList(const SharedList<ChallengeCupDeckCardDataRecord>& cards,
                                                                DateTime closeTime) {
  LockOnly(cards, closeTime);
}

}  // namespace Lumo
