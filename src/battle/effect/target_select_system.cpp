/*
 * Chooses attack targets one at a time, each pick passing through provocation, state preferences
 * and a weighted attribute draw. The attacker and the shrinking candidate list are members that
 * the steps share, so SelectAttackTarget must set them before MainWork runs. Every call overwrites
 * AttackTargetUnits, so a caller has to read its result before the next selection.
 */
#include "battle/effect/target_select_system.h"

#include "base/seq.h"
#include "battle/state/random_tool.h"
#include "battle/state/unit_states.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {
namespace {

using enum TargetPriorityType;

template <class State>
bool Rolls(const UnitCondition& condition, ConditionParameter chance) {
  // The state is checked first, so a unit without it uses up no random roll.
  return condition.HasUnitState<State>() &&
         RandomTool::JudgeInPercent(condition.GetEffectParameter(chance, ConditionValue::Ratio));
}

UnitList pickupUnitByCondition(const UnitList& units, UnitAttribute attribute, int tribe) {
  return UnitsWhere(units, [&](const UnitRef& unit) {
    // None and 0 stand for any attribute and any tribe; when both are set, a unit must match both.
    return (attribute == UnitAttribute::None || unit->Attribute() == attribute) && (tribe == 0 || unit->tribe == tribe);
  });
}

UnitList PickupEnemyType(const UnitList& units, EnemyUnitData::EnemyType type) {
  return UnitsWhere(units,
                    [type](const UnitRef& unit) { return unit->AsEnemyData() && unit->AsEnemyData()->EType == type; });
}

// Needs a non-empty list, as the minimum is dereferenced at once. Units tied for the lowest Hp
// have equal chances.
UnitRef getMostWeakUnit(const UnitList& units) {
  const int lowest = seq::MinBy(units, [](const UnitRef& unit) { return unit->Hp(); })->Hp();
  return RandomTool::PickupAtRandom(UnitsWhere(units, [lowest](const UnitRef& unit) { return unit->Hp() == lowest; }));
}

}  // namespace

void TargetSelectSystem::SelectAttackTarget(const UnitRef& attackUnit, const UnitList& candidateUnits, int targetNum) {
  AttackNowUnit = attackUnit;
  candidateUnitList = Living(candidateUnits);
  AttackTargetUnits = candidateUnitList;
  if (targetNum >= seq::Size(candidateUnitList)) return;
  AttackTargetUnits.clear();
  for (int picks = 0; picks < targetNum; ++picks) {
    const UnitRef unit = MainWork();
    // Removing the pick keeps later rounds from choosing the same unit again.
    if (seq::Remove(candidateUnitList, unit)) AttackTargetUnits.push_back(unit);
  }
}

UnitRef TargetSelectSystem::MainWork() {
  const UnitCondition& condition = AttackNowUnit->condition;
  const auto provoke = seq::FirstOrDefault(condition.GetUnitStateList<ProvokeUnitState>());
  // A provoker holds the attention for one pick only: once taken, it is no longer a candidate and
  // the other picks go on to the rolls.
  if (provoke && Holds(candidateUnitList, provoke->attackTargetUnit)) return provoke->attackTargetUnit;

  const UnitList preferred = NarrowByPreferences(candidateUnitList);
  // Must be rolled before NarrowByAttribute, whose fallback reads the flag.
  isDefectAttackActive = Rolls<DefectAttackUnitState>(condition, ConditionParameter::DefectAttack);
  const UnitList units = NarrowByAttribute(preferred);
  return isDefectAttackActive ? getMostWeakUnit(units) : RandomTool::PickupAtRandom(units);
}

// A preference that would leave nobody is ignored.
UnitList TargetSelectSystem::NarrowByPreferences(UnitList units) const {
  const UnitCondition& condition = AttackNowUnit->condition;
  // Preferences add up, each with its own roll: if the first cuts 5 units to 2 and the next
  // matches neither, those 2 remain.
  for (const auto& state : condition.GetPriorityConditionStateList()) {
    if (!RandomTool::JudgeInPercent(state->PriorityRatio())) continue;
    const UnitList matching = pickupUnitByCondition(units, state->targetAttribute, state->targetTribe);
    if (!matching.empty()) units = matching;
  }
  const UnitList bosses = PickupEnemyType(units, EnemyUnitData::EnemyType::Boss);
  if (!bosses.empty() && Rolls<PriorityBossUnitState>(condition, ConditionParameter::PriorityBoss)) units = bosses;
  // Searches what the boss step left, so a successful boss roll leaves no minions to prefer.
  const UnitList minions = PickupEnemyType(units, EnemyUnitData::EnemyType::Minion);
  if (!minions.empty() && Rolls<PriorityMinionUnitState>(condition, ConditionParameter::PriorityMinion))
    units = minions;
  return units;
}

UnitList TargetSelectSystem::NarrowByAttribute(const UnitList& units) const {
  const float roll =
      Random::Host().Range(0.f, SELECT_PROBABILITY_STRONG + SELECT_PROBABILITY_MIDDLE + SELECT_PROBABILITY_WEAK);
  // The weights add up to 100: a roll of 60 gives High, 90 gives Medium and 97 gives Low.
  const TargetPriorityType drawn = roll <= SELECT_PROBABILITY_STRONG                               ? High
                                   : roll <= SELECT_PROBABILITY_STRONG + SELECT_PROBABILITY_MIDDLE ? Medium
                                                                                                   : Low;
  const UnitList ofClass = PickupUnitByTargetPriorityType(drawn, units);
  if (!ofClass.empty()) return ofClass;
  // The class drawn is empty, so the other two are passed on, the stronger one first.
  return alternativeUnitList(drawn == High ? Medium : High, drawn == Low ? Medium : Low, units);
}

UnitList TargetSelectSystem::alternativeUnitList(TargetPriorityType better, TargetPriorityType bad,
                                                 const UnitList& unitList) const {
  const UnitList units = PickupUnitByTargetPriorityType(better, unitList);
  // Normally both classes are pooled: 1 Medium and 3 Low units get a quarter of the chance each.
  // When aiming at the weakest, a non-empty better class stands alone, so a frailer unit of the
  // worse class does not draw the attack.
  return isDefectAttackActive && !units.empty() ? units : Joined(units, PickupUnitByTargetPriorityType(bad, unitList));
}

UnitList TargetSelectSystem::PickupUnitByTargetPriorityType(TargetPriorityType targetPriorityType,
                                                            const UnitList& targetUnitList) const {
  return UnitsWhere(Living(targetUnitList), [&](const UnitRef& unit) {
    return AttributeEffect(AttackNowUnit->Attribute(), unit->Attribute()).targetPriorityType == targetPriorityType;
  });
}

}  // namespace Lumo
