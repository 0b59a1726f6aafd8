/*
 * Settles which units an effect acts on, leaving the acting to derived classes. Targets come from
 * the effect's own side, from a base shared by the skill's effects, or from units that joined
 * later. Each way replaces targetUnitList, which Targets() reads while the effect acts, so
 * selection has to come before triggering.
 */
#include "battle/effect/skill_effect.h"

#include "battle/state/random_tool.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

SkillEffect::SkillEffect(const Shared<SkillEffectData>& skillEffectData)
    : effectType(skillEffectData->effectType), targetNum(skillEffectData->target), record(skillEffectData) {}

void SkillEffect::SelectTargets(const UnitList& allyUnits, const UnitList& enemyUnits, const UnitRef& userUnit) {
  targetUnitList = ChooseTargets(TargetSide() == TargetSideType::Ally ? allyUnits : enemyUnits, userUnit);
}

UnitList SkillEffect::ChooseTargets(const UnitList& side, const UnitRef& userUnit) const {
  return targetNum == kUserOnly ? UnitList{userUnit} : pickupAtRandom(Living(side), targetNum);
}

void SkillEffect::SelectTargetsOnBase(const UnitList& baseUnits, const UnitList& candidateUnits,
                                      const UnitRef& userUnit) {
  const int baseCount = static_cast<int>(baseUnits.size());
  if (targetNum == kUserOnly) {
    targetUnitList = {userUnit};
  } else if (targetNum < baseCount) {
    targetUnitList = ChooseTargets(baseUnits, userUnit);
  } else {
    targetUnitList = baseUnits;
    const UnitList extras = UnitsWhere(candidateUnits, [&](const UnitRef& unit) { return !Holds(baseUnits, unit); });
    if (targetNum == baseCount || extras.empty()) return;
    // With 3 base units and a target count of 5, at most 2 extras join them; if fewer are left,
    // the effect goes short.
    targetUnitList = Joined(baseUnits, ChooseExtraTargets(extras, userUnit, targetNum - baseCount));
  }
}

// The class's rule works with the full targetNum, not the remainder, so its result is cut down to
// count at random.
UnitList SkillEffect::ChooseExtraTargets(const UnitList& extras, const UnitRef& userUnit, int count) const {
  return pickupAtRandom(ChooseTargets(extras, userUnit), count);
}

void SkillEffect::SelectAdditionalTargets(const UnitList& targetUnits, bool isEnemy, int aliveNum) {
  targetUnitList.clear();
  if (targetNum < 0 || isEnemy != (TargetSide() == TargetSideType::Enemy)) return;
  targetUnitList = targetUnits;
  // Fills only the places still open: a count of 4 with 5 alive, 2 of them new, leaves 4 + 2 - 5 =
  // 1, so the first newcomer stays.
  if (targetNum < aliveNum)
    targetUnitList.resize(std::max(targetNum + static_cast<int>(targetUnits.size()) - aliveNum, 0));
}

UnitList SkillEffect::Triggering(GeneralUnitController& skillUser, const SkillFiring&) { return Triggering(skillUser); }

// A drawn unit leaves the pool so that it cannot come up twice.
UnitList SkillEffect::pickupAtRandom(UnitList units, int num) {
  if (num >= std::ssize(units)) return units;
  UnitList picked;
  while (std::ssize(picked) < num) {
    picked.push_back(RandomTool::PickupAtRandom(units));
    std::erase(units, picked.back());
  }
  return picked;
}

UnitList SkillEffect::Targets() const {
  return UnitsWhere(targetUnitList, [](const UnitRef&) { return true; });
}

void SkillEffect::ShowOn(const GeneralUnitController& unit, const std::string& effectName) {
  EffectSignals::OnSkillEffect.Dispatch(effectName, unit.HitPosition());
}

}  // namespace Lumo
