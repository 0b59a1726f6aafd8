// Queries over the item, symbol and icon tables.
#pragma once

#include "data/master/records/item.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class ItemMstModelRepository : public ModelRepositoryBase<ItemMstModelRepository, ItemMstRecord> {
 public:
  // Finds the item whatever its category, or gives null.
  Shared<ItemMstRecord> GetByItemMstId(int itemMstId);
  // A shortcut for GetListByCategory with the category of evolution materials.
  SharedList<ItemMstRecord> GetEvolutionItemList();
  // A category without items gives an empty list, not null.
  SharedList<ItemMstRecord> GetListByCategory(int category);
};

class SymbolMstModelRepository : public ModelRepositoryBase<SymbolMstModelRepository, SymbolMstRecord> {
 public:
  // Check for null even when the id comes from stored data, since the row may no longer be valid.
  Shared<SymbolMstRecord> GetBySymbolMstId(int symbolMstId);
};

class UserIconMstModelRepository : public ModelRepositoryBase<UserIconMstModelRepository, UserIconMstRecord> {
 public:
  // Null covers both a missing and an invalid icon.
  Shared<UserIconMstRecord> GetMstById(int userIconMstId);
};

}  // namespace Lumo
