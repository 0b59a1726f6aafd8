/*
 * Hands freshly obtained cards to the inventory manager, which first stores the list and then
 * marks the same list as new.
 */
#include "data/entity/card/card_data_entity.h"

#include "data/player/card_repositories.h"
#include "data/player/user_inventory_manager.h"

namespace Lumo {

void CardDataEntity::InsertOrReplaceByList(const SharedList<CardDataRecord>& records,
                                           const Callback<void(const Shared<CardDataRecord>&)>& onSavedNotOwnedCard,
                                           bool isCacheClearAndReload) {
  UserInventoryManager::Instance()->UpsertCardData(records, onSavedNotOwnedCard, isCacheClearAndReload);
  UserInventoryManager::Instance()->MarkAsNewCard(records);
  // When the flag is false, the cached card models are dropped here, after both calls.
  if (!isCacheClearAndReload) CardDataModelRepository::Instance()->ClearCache();
}

}  // namespace Lumo
