/*
 * Looks up names, counts and gift kinds in the master and player repositories for the shop's
 * screens. A lookup that finds no row answers with an empty name or a zero, so callers need no
 * null check of their own.
 */
#include "outgame/shop/shop_gift.h"

#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/reward/reward_name.h"
#include "data/entity/row_entities.h"
#include "data/master/card_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/shop_repositories.h"
#include "data/player/item_repositories.h"

namespace Lumo {

std::string GiftName(const std::string& presentType, int objectId) {
  const auto kind = FindPresentType(presentType);
  if (kind == PresentType::virtualMoney) return Localize("魔力");
  if (kind == PresentType::item) return ItemName(objectId);
  // A kind that is neither money, item nor card leaves card null, and so gets the same empty name
  // as an unknown card id.
  const auto card = kind == PresentType::card ? CardMstModelRepository::Instance()->GetByCardId(objectId) : nullptr;
  return card ? CardUtility::GetCardFullName(card) : "";
}

std::string ItemName(int itemMstId) {
  const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(itemMstId);
  return item ? item->name : "";
}

int OwnedItemCount(int itemMstId) {
  const auto stack = ItemDataModelRepository::Instance()->GetByItemMstId(itemMstId);
  return stack ? stack->num : 0;
}

int UsableItemCount(int itemMstId) {
  const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(itemMstId);
  // Five of an item whose period is over count as 5 in OwnedItemCount but as 0 here.
  return item && ItemMasterEntity(item).IsOpen() ? OwnedItemCount(itemMstId) : 0;
}

bool HasGiftOfType(int shopMstId, PresentType type) {
  return seq::Any(ShopGiftMstModelRepository::Instance()->GetListByShopMstId(shopMstId),
                  [=](const auto& gift) { return FindPresentType(gift->presentType) == type; });
}

}  // namespace Lumo
