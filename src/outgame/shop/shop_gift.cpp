#include "outgame/shop/shop_gift.h"

#include "core/localize/localize_manager.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/reward/reward_name.h"
#include "data/master/card_repositories.h"
#include "data/master/item_repositories.h"

namespace Lumo {

std::string GiftName(const std::string& presentType, int objectId) {
  const auto kind = FindPresentType(presentType);
  if (kind == PresentType::virtualMoney) return Localize("魔力");
  if (kind == PresentType::item) return ItemName(objectId);
  const auto card = kind == PresentType::card ? CardMstModelRepository::Instance()->GetByCardId(objectId) : nullptr;
  return card ? CardUtility::GetCardFullName(card) : "";
}

std::string ItemName(int itemMstId) {
  const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(itemMstId);
  return item ? item->name : "";
}

}  // namespace Lumo
