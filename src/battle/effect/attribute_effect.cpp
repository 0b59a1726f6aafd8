#include "battle/effect/attribute_effect.h"

#include <algorithm>
#include <utility>

namespace Lumo {
namespace {

using enum UnitAttribute;

// The first of each pair beats the second. Light and dark beat each other, so neither is ever weak.
constexpr std::pair<UnitAttribute, UnitAttribute> kBeats[] = {
    {Fire, Wind},
    {Water, Fire},
    {Wind, Soil},
    {Soil, Water},
    {Light, Dark},
    {Dark, Light},
    {DodUvEdadu, DuvUvIvada},
    {DuvUvIvada, ZuvUvOvoro},
    {ZuvUvOvoro, DodUvEdadu},
};

bool Beats(UnitAttribute attacker, UnitAttribute defender) {
  return std::ranges::find(kBeats, std::pair(attacker, defender)) != std::end(kBeats);
}

}  // namespace

AttributeEffect::AttributeEffect(UnitAttribute attackAttribute, UnitAttribute defenceAttribute) {
  // A warrior hits everyone hard, and everyone with an attribute hits a warrior hard.
  const bool hasAttribute = attackAttribute >= Fire && attackAttribute <= ZuvUvOvoro;
  if (attackAttribute == Warrior || (hasAttribute && defenceAttribute == Warrior) ||
      Beats(attackAttribute, defenceAttribute)) {
    SetStrongParameter();
  } else if (Beats(defenceAttribute, attackAttribute)) {
    SetWeakParameter();
  }
}

void AttributeEffect::SetStrongParameter() {
  damageType = DamageData::DamageType::Strong;
  damageRatio = 2;
  targetPriorityType = TargetPriorityType::High;
  ctrAddRatio = 10;
}

void AttributeEffect::SetWeakParameter() {
  damageType = DamageData::DamageType::Weak;
  damageRatio = 0.5f;
  targetPriorityType = TargetPriorityType::Low;
  ctrAddRatio = -10;
}

}  // namespace Lumo
