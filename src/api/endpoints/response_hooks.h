// Steps that several endpoints share.
#pragma once

#include <algorithm>

#include "api/callbacks.h"
#include "api/retry_manager.h"
#include "data/player/records/deck_records.h"

namespace Lumo {

struct CardDataRecord;

void HideMiniLoading();

void StoreDeck(const Shared<DeckDataRecord>& deck, const SharedList<DeckUnitDataRecord>& units,
               const SharedList<DeckCardDataRecord>& cards);

// Gives the master ids of the cards that the player did not own before.
std::vector<int> StoreObtainedCards(const SharedList<CardDataRecord>& cards, bool reload);

// Only the report of a decided battle is worth sending again.
template <class BattleStatus>
OnNetworkError OfferRetryIfDecided(BattleStatus status) {
  if (status == BattleStatus::ResultWinning || status == BattleStatus::ResultLosing) return &RetryManager::OfferRetry;
  return [] { RetryManager::Instance()->ShowDefaultNetworkErrorDialog(); };
}

// A deck's cards as the rows of a term-based arena's own table.
template <class Row>
SharedList<Row> AsModeDeckCards(const SharedList<DeckCardDataRecord>& cards, const Shared<DeckDataRecord>& deck) {
  SharedList<Row> rows;
  for (const auto& card : cards) {
    Row& row = *rows.emplace_back(MakeShared<Row>());
    row.cardDataId = card->cardDataId;
    row.cardIndex = card->cardIndex;
    row.cardMstId = card->cardMstId;
    row.deckCardDataId = card->deckCardDataId;
    row.deckDataId = card->deckDataId;
    row.deckIndex = card->deckIndex;
    row.deckUnitDataId = card->deckUnitDataId;
    row.userId = card->userId;
    row.userFormationDataId = deck->userFormationDataId;
  }
  return rows;
}

template <class Row>
void AppendUnlessPlaceTaken(SharedList<Row>& rows, const Shared<Row>& candidate) {
  const auto isSamePlace = [&](const Shared<Row>& row) {
    return row->deckDataId == candidate->deckDataId && row->cardIndex == candidate->cardIndex &&
           row->deckIndex == candidate->deckIndex;
  };
  if (std::ranges::none_of(rows, isSamePlace)) rows.push_back(candidate);
}

}  // namespace Lumo
