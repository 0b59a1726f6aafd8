/*
 * Holds the steps that endpoint hooks share: hiding the indicator, storing a deck and storing
 * cards.
 */
#include "api/endpoints/response_hooks.h"

#include "data/entity/card/card_data_entity.h"
#include "data/player/deck_repositories.h"
#include "data/player/records/card_records.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void HideMiniLoading() {
  // The manager can be null, and there is then nothing to hide.
  if (const auto popups = PopupManager::Instance()) popups->SetActiveMiniLoading(false);
}

void StoreDeck(const Shared<DeckDataRecord>& deck, const SharedList<DeckUnitDataRecord>& units,
               const SharedList<DeckCardDataRecord>& cards) {
  DeckDataModelRepository::Instance()->InsertOrReplace(deck);
  DeckUnitDataModelRepository::Instance()->InsertOrReplaceByList(units);
  DeckCardDataModelRepository::Instance()->InsertOrReplaceByList(cards);
}

std::vector<int> StoreObtainedCards(const SharedList<CardDataRecord>& cards, bool reload) {
  std::vector<int> notOwned;
  // Declared after notOwned and so destroyed before it, which matters because the guarded callback
  // holds a reference to that vector.
  const Lifetime here;
  CardDataEntity::InsertOrReplaceByList(
      cards, here.Guard([&](const Shared<CardDataRecord>& card) { notOwned.push_back(card->cardMstId); }), reload);
  return notOwned;
}

}  // namespace Lumo
