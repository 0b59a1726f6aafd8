// What the friend's and the reserves' changes of place have in common.
#pragma once

#include <string>

#include "battle/data/unit_list.h"
#include "engine/ui/ui_image.h"

namespace Lumo {

// From a slot to the place off the screen where units leave and come from.
inline constexpr Vec3 kOffField = {-1000, 200, 0};

UnitList InSlotOrder(const UnitList& units);
// Loads a card's clip picture into the icon and shows it.
void ShowCardClip(const Ref<UiImage>& icon, const std::string& cardImageName);

}  // namespace Lumo
