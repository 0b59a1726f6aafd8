// Queries over the shop tables.
#pragma once

#include "data/master/records/shop.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// Passes itself to the base as the first template argument, so a copied class must have that name
// changed as well.
class ShopMstModelRepository : public ModelRepositoryBase<ShopMstModelRepository, ShopMstRecord> {
 public:
  Shared<ShopMstRecord> GetByShopMstId(int shopMstId);
  // `type` is the shop's own column, unrelated to the presentType of its gifts.
  SharedList<ShopMstRecord> GetListByType(int type);
};

class ShopGiftMstModelRepository : public ModelRepositoryBase<ShopGiftMstModelRepository, ShopGiftMstRecord> {
 public:
  // An offer's gifts, found by the offer's id.
  SharedList<ShopGiftMstRecord> GetListByShopMstId(int shopMstId);
};

class GachaIconMstModelRepository : public ModelRepositoryBase<GachaIconMstModelRepository, GachaIconMstRecord> {
 public:
  Shared<GachaIconMstRecord> GetMstById(int gachaMstId);
};

}  // namespace Lumo
