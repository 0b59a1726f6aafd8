/*
 * Finds items by id or category, and symbols and user icons by id. Symbols and icons must also
 * pass IsValid, whereas items are returned without that test.
 */
#include "data/master/item_repositories.h"

#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

Shared<ItemMstRecord> ItemMstModelRepository::GetByItemMstId(int itemMstId) {
  return First(&Record::itemMstId, itemMstId);
}

SharedList<ItemMstRecord> ItemMstModelRepository::GetEvolutionItemList() {
  // The value must agree with the category column of the item table; if the data used another
  // number, this list would be empty or hold the wrong items.
  constexpr int kEvolutionMaterial = 2;
  return GetListByCategory(kEvolutionMaterial);
}

SharedList<ItemMstRecord> ItemMstModelRepository::GetListByCategory(int category) {
  return Where(&Record::category, category);
}

Shared<SymbolMstRecord> SymbolMstModelRepository::GetBySymbolMstId(int symbolMstId) {
  // An id whose row is not valid gives null, the same as an unknown id.
  return First(&Record::symbolMstId, symbolMstId, IsValid<Record>);
}

Shared<UserIconMstRecord> UserIconMstModelRepository::GetMstById(int userIconMstId) {
  // Follows the same rule as symbols.
  return First(&Record::userIconMstId, userIconMstId, IsValid<Record>);
}

LUMO_MASTER_REPOSITORY(ItemMst);
LUMO_MASTER_REPOSITORY(UserIconMst);
LUMO_MASTER_REPOSITORY(SymbolMst);

}  // namespace Lumo
