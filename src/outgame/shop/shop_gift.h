// What the shop knows of the things that it gives and takes.
#pragma once

#include <string>

namespace Lumo {

enum class PresentType;

// Empty for anything but gold, an item or a card.
std::string GiftName(const std::string& presentType, int objectId);
// Empty for an unknown item.
std::string ItemName(int itemMstId);
// The item's first stack, expired or not; and the same, but 0 outside the item's own period.
int OwnedItemCount(int itemMstId);
int UsableItemCount(int itemMstId);
bool HasGiftOfType(int shopMstId, PresentType type);

}  // namespace Lumo
