/*
 * Compares a unit's current states with those it last showed, and has the unit create or destroy
 * effects for the difference. Two lists carry this: the states already dealt with, and the effect
 * objects that came of them. The unit makes and destroys the objects, while this code tracks them
 * for hiding and sorting.
 */
#include "battle/unit/unit_condition_effect_controller.h"

#include "base/seq.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

void UnitConditionEffectController::EffectRenew(const SharedList<UnitState>& stateList) {
  const auto wanted = seq::Where(stateList, [](const auto& state) { return !state->EffectPrefabName().empty(); });
  // With A and B shown and B and C wanted, C is added, A is removed and B's effect runs on
  // undisturbed.
  for (const auto& state : wanted) {
    if (!seq::Contains(nowDispConditionEffects, state)) effectAdd(*state);
  }
  for (const auto& state : nowDispConditionEffects) {
    if (!seq::Contains(wanted, state)) effectRemove(*state);
  }
  nowDispConditionEffects = wanted;
}

std::string UnitConditionEffectController::EffectName(const UnitState& state) const {
  // The large variant needs both an extra-large enemy and a name for it; otherwise the usual
  // effect serves.
  const bool isHuge = unit.AsEnemyData() && unit.AsEnemyData()->size == EnemyUnitData::Size::ExtraLarge;
  return isHuge && !state.EffectPrefabNameBigSize().empty() ? state.EffectPrefabNameBigSize()
                                                            : state.EffectPrefabName();
}

void UnitConditionEffectController::effectAdd(const UnitState& state) {
  // Such a state still enters the shown list, so it is not tried again at each renewal.
  if (state.GetEffectPosition() == EffectPosition::None) return;
  if (const auto effect = unit.UnitStateEffectCreate(EffectName(state), state.GetEffectPosition()))
    putEffects.push_back(effect);
}

void UnitConditionEffectController::effectRemove(const UnitState& state) {
  const std::string name = EffectName(state);
  // Effects are matched by name, as no link to their state is kept. Of two with the same name, the
  // first goes.
  const auto effect = seq::Find(putEffects, [&](const auto& put) { return put && put->name == name; });
  seq::Remove(putEffects, effect);
  unit.UnitStateEffectDestroy(effect);
}

void UnitConditionEffectController::SetEffectsActive(bool active) {
  for (const auto& effect : putEffects) {
    if (effect) effect->SetActive(active);
  }
}

void UnitConditionEffectController::AllDelete() {
  for (const auto& effect : putEffects) unit.UnitStateEffectDestroy(effect);
  putEffects.clear();
  nowDispConditionEffects.clear();
}

void UnitConditionEffectController::ChangeEffectSorting(int setSortingOrder) {
  for (const auto& effect : putEffects) {
    if (effect) effect->sortingOrder = setSortingOrder;
  }
}

}  // namespace Lumo
