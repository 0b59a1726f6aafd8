// The looks of the battle's effects. A name in one of these lists is how the rules ask for it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/data/unit_attribute.h"
#include "engine/ui/node.h"

namespace Lumo::EffectLibrary {

std::vector<ui::Node> General();
std::vector<ui::Node> Conditions();
std::vector<ui::Node> Skills();
// By attribute.
std::vector<ui::Node> Hits(bool isCritical);

// For the attacks of unit and skill templates. They face right.
UnitAttribute ElementNamed(const std::string& name);  // fire, water...
Color ColorOf(UnitAttribute element);
ui::Node Slash(UnitAttribute element);
ui::Node Missile(UnitAttribute element);
ui::Node Muzzleflash(UnitAttribute element);
ui::Node Eruption(UnitAttribute element);  // from the ground
ui::Node Casting(UnitAttribute element);   // around the feet

}  // namespace Lumo::EffectLibrary
