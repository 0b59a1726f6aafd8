/*
 * Translates the states a unit announces into effect objects hung on that unit's anchors. Three
 * listeners, registered once for the whole program, receive the unit and pass the call to the
 * controller beside it. EffectRenew compares the new states with those already handled and adds or
 * removes only the difference. Two lists carry the memory between calls: nowDispConditionEffects
 * holds the states and putEffects the objects, tied together by the effect's name.
 */
#include "battle/presentation/unit_condition_effect_controller.h"

#include "base/seq.h"
#include "battle/presentation/battle_effect_manager.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {
namespace {

constexpr Vec3 kHalfTurn = {0, 180, 0};

// Null for a unit without this component, which is why the callers here test the result.
Ref<UnitConditionEffectController> EffectsOf(const GeneralUnitController& unit) {
  return unit.GetComponent<UnitConditionEffectController>();
}

// Each unit's figure shows what the unit announces of its states, from the start of the run.
void Renew(GeneralUnitController& unit) {
  if (const auto effects = EffectsOf(unit)) effects->EffectRenew(unit.condition.stateList);
}

void Show(GeneralUnitController& unit, bool isShown) {
  UnitConditionEffectController::ConditionEffectDispControl(unit, isShown);
}

void Clear(GeneralUnitController& unit) {
  if (const auto effects = EffectsOf(unit)) effects->AllDelete();
}

// The initializer of this constant does the registering; its value is of no further use.
[[maybe_unused]] const bool kListening = [] {
  EffectSignals::OnStatesChanged.AddListener(&Renew);
  EffectSignals::OnStateEffectsShown.AddListener(&Show);
  EffectSignals::OnStateEffectsCleared.AddListener(&Clear);
  return true;
}();

}  // namespace

void UnitConditionEffectController::ConditionEffectDispControl(const GeneralUnitController& unit, bool isDisp) {
  if (const auto effects = EffectsOf(unit)) effects->ConditionEffectDispControl(isDisp);
}

const GeneralUnitController& UnitConditionEffectController::Unit() const {
  return *GetComponent<GeneralUnitController>();
}

// States without an effect name are left out. If A and B are shown and the new list has B and C, C
// is added, A is removed and B is not touched. The loops change only putEffects, so the state list
// can be walked safely and is replaced at the end.
void UnitConditionEffectController::EffectRenew(const SharedList<UnitState>& stateList) {
  const auto wanted = seq::Where(stateList, [](const auto& state) { return !state->EffectPrefabName().empty(); });
  for (const auto& state : wanted) {
    if (!seq::Contains(nowDispConditionEffects, state)) effectAdd(*state);
  }
  for (const auto& state : nowDispConditionEffects) {
    if (!seq::Contains(wanted, state)) effectRemove(*state);
  }
  nowDispConditionEffects = wanted;
}

// Creation and removal both use this name, so it has to come out the same for a state each time.
// An extra large enemy gets the big variant only where the state names one.
std::string UnitConditionEffectController::EffectName(const UnitState& state) const {
  const auto* enemy = Unit().AsEnemyData();
  const bool isHuge = enemy && enemy->size == EnemyUnitData::Size::ExtraLarge;
  return isHuge && !state.EffectPrefabNameBigSize().empty() ? state.EffectPrefabNameBigSize()
                                                            : state.EffectPrefabName();
}

void UnitConditionEffectController::effectAdd(const UnitState& state) {
  if (state.GetEffectPosition() == EffectPosition::None) return;
  if (const auto effect = UnitStateEffectCreate(EffectName(state), state.GetEffectPosition()))
    putEffects.push_back(effect);
}

// Two states with the same effect name have an object each, so removing one state takes away the
// first match and leaves the other. A state that never got an object has nothing to destroy.
void UnitConditionEffectController::effectRemove(const UnitState& state) {
  const std::string name = EffectName(state);
  const auto effect = seq::Find(putEffects, [&](const auto& put) { return put && put->name == name; });
  seq::Remove(putEffects, effect);
  UnitStateEffectDestroy(effect);
}

Ref<SceneObject> UnitConditionEffectController::UnitStateEffectCreate(const std::string& effectName,
                                                                      EffectPosition effectPosition) {
  const GeneralUnitController& unit = Unit();
  const Ref<SceneObject> effect = BattleEffectManager::Instance()->UnitConditionEffectAppear(effectName);
  if (!effect) return nullptr;
  if (effectPosition == EffectPosition::Head) effect->SetParent(unit.ConditionEffHeadTarget);
  if (effectPosition == EffectPosition::Face) effect->SetParent(unit.ConditionEffFaceTarget);
  if (effectPosition == EffectPosition::Body) effect->SetParent(unit.ConditionEffBodyTarget);
  // Set after the parent, so that the effect sits exactly on the anchor at its plain size.
  effect->SetLocalScale(Vec3::One());
  effect->SetLocalPosition({});
  // effectRemove searches by this name.
  effect->name = effectName;
  if (effectPosition == EffectPosition::Face && !unit.IsPlayer()) {
    effect->SetLocalRotation(kHalfTurn);
    if (unit.IsAllyController()) effect->SetLocalScale({-1, 1, 1});  // the mirrored unit has turned it once already
  }
  // One step in front of the unit's own figure.
  effect->sortingOrder = unit.SpinecharaSortingOrder() + 1;
  return effect;
}

void UnitConditionEffectController::UnitStateEffectDestroy(const Ref<SceneObject>& targetEffect) {
  if (targetEffect) targetEffect->Destroy();
}

void UnitConditionEffectController::SetEffectsActive(bool active) {
  for (const auto& effect : putEffects) {
    if (effect) effect->SetActive(active);
  }
}

// Both lists are emptied together. If the states stayed, the next EffectRenew would take them as
// shown and create nothing.
void UnitConditionEffectController::AllDelete() {
  for (const auto& effect : putEffects) UnitStateEffectDestroy(effect);
  putEffects.clear();
  nowDispConditionEffects.clear();
}

void UnitConditionEffectController::ChangeEffectSorting(int setSortingOrder) {
  for (const auto& effect : putEffects) {
    if (effect) effect->sortingOrder = setSortingOrder;
  }
}

}  // namespace Lumo
