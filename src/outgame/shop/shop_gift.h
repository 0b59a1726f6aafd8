// What the shop and the gacha result call a gift.
#pragma once

#include <string>

namespace Lumo {

// Empty for anything but gold, an item or a card.
std::string GiftName(const std::string& presentType, int objectId);
// Empty for an unknown item.
std::string ItemName(int itemMstId);

}  // namespace Lumo
