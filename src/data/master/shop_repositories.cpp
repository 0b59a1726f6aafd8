/*
 * Answers lookups in the shop tables by comparing one column with the given value, through the
 * First and Where of the repository base. An offer is fetched by id or type, and its shopMstId
 * then leads to its gifts.
 */
#include "data/master/shop_repositories.h"
#include "data/master/master_repository_of.h"

namespace Lumo {

Shared<ShopMstRecord> ShopMstModelRepository::GetByShopMstId(int shopMstId) {
  return First(&Record::shopMstId, shopMstId);
}

SharedList<ShopMstRecord> ShopMstModelRepository::GetListByType(int type) { return Where(&Record::type, type); }

SharedList<ShopGiftMstRecord> ShopGiftMstModelRepository::GetListByShopMstId(int shopMstId) {
  return Where(&Record::shopMstId, shopMstId);
}

// Compares the gacha's id, not the row's own, and yields a single row even if several icons share
// the gacha.
Shared<GachaIconMstRecord> GachaIconMstModelRepository::GetMstById(int gachaMstId) {
  return First(&Record::gachaMstId, gachaMstId);
}

LUMO_MASTER_REPOSITORY(ShopMst);
LUMO_MASTER_REPOSITORY(ShopGiftMst);
LUMO_MASTER_REPOSITORY(GachaIconMst);

}  // namespace Lumo
