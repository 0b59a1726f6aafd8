#include "battle/state/unit_condition.h"

#include <algorithm>

#include "battle/core/battle_damage_calculator.h"
#include "battle/core/battle_manager.h"
#include "battle/data/battle_save_data.h"
#include "battle/effect/damage_effects.h"
#include "battle/state/random_tool.h"
#include "battle/state/unit_state_factory.h"
#include "battle/state/unit_states.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {
namespace {

// Merges the state into the first one of its kind in the list, if there is one.
bool MergeInto(const SharedList<UnitState>& states, const UnitState& state) {
  const auto held = std::ranges::find_if(states, [&](const auto& other) { return other->IsSameKind(state); });
  if (held == states.end()) return false;
  (*held)->Merge(state);
  (*held)->UpdateAfterMerge();
  return true;
}

// True when the state has run out.
bool LoseTurns(UnitState& state, int turns) {
  state.remainingTurn = state.remainingTurn >= turns ? state.remainingTurn - turns : 0;
  return state.remainingTurn < 1;
}

bool Nullifies(const InvalidDamageCountUnitState& counter, UnitAttribute attacker, const StateClass* wanted) {
  if (counter.IsExactly<InvalidDmgCountUnitState>()) return true;
  if (wanted) return counter.IsExactly(*wanted);
  return counter.Is<InvalidDmgAttributeCountUnitState>() && counter.effectAttribute == attacker;
}

UnitRef SavedGiver(const QuestBattleSaveUnitStateData& saved, const BattleManager& battleManager) {
  using enum QuestBattleSaveUnitStateData::FromSide;
  if (saved.fromUnitPosition <= 0 || (saved.fromSide != Ally && saved.fromSide != Enemy)) return {};
  const auto& side = saved.fromSide == Enemy ? battleManager.EnemyUnitManager : battleManager.AllyUnitManager;
  return side->GetUnit(saved.fromUnitPosition - 1, true);
}

}  // namespace

bool UnitCondition::AddUnitState(const Shared<UnitState>& state, UnitRef skillUser, bool doForce) {
  if (!state || (!doForce && !TakesHold(*state, skillUser))) return false;
  const bool fromSkill = state->source == StateSource::SpecialAttack;
  if (fromSkill && state->Is<NegativeUnitState>()) state->IsRetortTarget = true;
  const bool merged = fromSkill && !state->isInstant && MergeInto(stateList, *state);
  if (!merged) stateList.push_back(state);
  unit.Reflect();
  return true;
}

// The roll comes last, so that a refused state draws no random number.
bool UnitCondition::TakesHold(const UnitState& state, const UnitRef& skillUser) const {
  return !skillInvalidSetting.IsInvalidState(state) && state.CanAddToUnit(unit) && !isInvalidUnitState(state) &&
         RandomTool::JudgeInPercent(state.GetProbability(this, skillUser.Get()));
}

bool UnitCondition::isInvalidUnitState(const UnitState& state) const {
  return std::ranges::any_of(GetUnitStateList<InvalidPositiveUnitState>(),
                             [&](const auto& blocker) { return blocker->IsTargetUnitState(state); }) ||
         std::ranges::any_of(GetMergedUnitStateList<InvalidNegativeUnitState>(),
                             [&](const auto& immunity) { return state.Is(immunity->TargetStateType()); });
}

void UnitCondition::Clear() {
  CanAction = CanUseSkill = true;
  CanCounterAttack = CanAdditionalAttack = IsCriticalAllAttack = IsDead = IsMiss = false;
  effectParameter.clear();
  mergedStateList.clear();
}

void UnitCondition::Refresh() {
  Clear();
  for (const auto& state : stateList) {
    const bool stacks = state->source == StateSource::SpecialAbility || state->source == StateSource::LeaderSkill;
    if (stacks || !MergeInto(mergedStateList, *state)) mergedStateList.push_back(state->Clone());
  }
  for (const auto& state : mergedStateList) state->EffectToCondition(*this);
  if (unit.isAlive) unitConditionEffectController.EffectRenew(stateList);
  unit.Reflect();
}

void UnitCondition::PassingTurn(int turnNum) {
  SharedList<UnitState> kept;
  for (const auto& state : SharedList<UnitState>(stateList)) {  // a copy: the end handlers run other code
    if (!state->isPermanent && LoseTurns(*state, turnNum)) {
      state->EndShout(*this);
    } else {
      kept.push_back(state);
    }
  }
  stateList = std::move(kept);
  Refresh();
}

void UnitCondition::DownBuffTurn(int downNum, BuffTargetType buffTarget,
                                 const std::vector<const StateClass*>& excludeStateList) {
  const auto isShortened = [&](const UnitState& state) {
    return state.Is<PositiveUnitState>() && !state.isPermanent &&
           (buffTarget == BuffTargetType::None || state.Class().attackKind == buffTarget) &&
           std::ranges::none_of(excludeStateList, [&](const StateClass* type) { return state.Is(*type); });
  };
  std::erase_if(stateList, [&](const auto& state) { return isShortened(*state) && LoseTurns(*state, downNum); });
  Refresh();
}

bool UnitCondition::InvalidDamageCount(UnitAttribute attackUnitAttribute, const StateClass* targetStateType,
                                       int downCount) {
  bool found = false;
  for (const auto& counter : GetUnitStateList<InvalidDamageCountUnitState>()) {
    if (Nullifies(*counter, attackUnitAttribute, targetStateType)) {
      counter->SetRemainingCount(counter->RemainingCount() + downCount);
      found = true;
    }
    if (counter->RemainingCount() <= 0)
      std::erase_if(stateList, [&](const auto& held) { return held.Get() == counter.Get(); });
  }
  if (found) Refresh();
  return found;
}

void UnitCondition::RemoveState(const StateClass* stateType, StateSource sourceType,
                                const GeneralUnitController* userUnit) {
  std::erase_if(stateList, [&](const auto& state) {
    return (!stateType || state->Is(*stateType)) && (sourceType == StateSource::None || state->source == sourceType) &&
           (!userUnit || state->userUnit.Get() == userUnit);
  });
  unit.Reflect();
}

void UnitCondition::RemoveInstantState() {
  std::erase_if(stateList, [](const auto& state) { return state->isInstant; });
}

void UnitCondition::Consume(const UnitState& state) {
  std::erase_if(stateList, [&](const auto& held) { return held.Get() == &state; });
  Refresh();
}

bool UnitCondition::HasUnitState(const StateClass& stateType, bool exceptInheritance) const {
  return std::ranges::any_of(stateList, [&](const auto& state) {
    return exceptInheritance ? state->IsExactly(stateType) : state->Is(stateType);
  });
}

int UnitCondition::FindUnitState(const StateClass& stateType, StateSource source, UnitAttribute targetAttribute,
                                 int targetTribe) const {
  const auto found = std::ranges::find_if(stateList, [&](const auto& state) {
    return state->IsExactly(stateType) && (source == StateSource::None || state->source == source) &&
           (targetAttribute == UnitAttribute::None || state->targetAttribute == targetAttribute) &&
           (targetTribe == 0 || state->targetTribe == targetTribe);
  });
  return found == stateList.end() ? -1 : static_cast<int>(found - stateList.begin());
}

float UnitCondition::GetEffectParameter(ParameterType type, ValueType valueType, Filter filter) const {
  const auto entry = effectParameter.find({type, valueType, filter});
  return entry == effectParameter.end() ? 0 : entry->second;
}

float UnitCondition::GetEffectParameterSum(const GeneralUnitController& targetUnit, ParameterType type,
                                           ValueType valueType) const {
  const UnitAttribute attribute = targetUnit.Attribute();
  const bool hasAttribute = attribute != UnitAttribute::None;
  // A unit of no tribe must not count an entry twice: its "tribe entry" would be the unfiltered one.
  const bool hasTribe = targetUnit.tribe != 0;
  float sum = GetEffectParameter(type, valueType);
  if (hasAttribute) sum += GetEffectParameter(type, valueType, {.attribute = attribute});
  if (hasTribe) sum += GetEffectParameter(type, valueType, {.tribe = targetUnit.tribe});
  if (hasAttribute && hasTribe) sum += GetEffectParameter(type, valueType, {attribute, targetUnit.tribe});
  if (targetUnit.Character() != 0) sum += GetEffectParameter(type, valueType, {.character = targetUnit.Character()});
  return sum;
}

void UnitCondition::SetEffectParameter(ParameterType type, ValueType valueType, float value) {
  effectParameter[{type, valueType, {}}] = value;
}

void UnitCondition::AddEffectParameter(ParameterType type, ValueType valueType, float value, Filter filter) {
  effectParameter[{type, valueType, filter}] += value;
}

float UnitCondition::GetStateDamageRatio() const {
  float ratio = 0;
  for (const auto& state : stateList) {
    if (const auto* damage = dynamic_cast<const IStateDamage*>(state.Get())) ratio += damage->DamageRatio();
  }
  return ratio;
}

float UnitCondition::GetBlockDamageRatio() const {
  float total = 0;
  for (const auto& block : GetUnitStateList<BlockUnitState>()) {
    if (RandomTool::JudgeInPercent(block->BlockSuccessRatio())) total += (1 - total) * block->DamageDownRatio() / 100;
  }
  return total * 100;
}

bool UnitCondition::IsRecoveryBlocked(StateSource source) const {
  const auto blockers = GetUnitStateList<InvalidRecoveryUnitState>();
  return !blockers.empty() && blockers.front()->IsTargetSourceType(source);
}

SharedList<UnitState> UnitCondition::GetCauseStateList(bool forNormalAttack) const {
  SharedList<UnitState> ailments;
  for (const auto& cause : GetMergedUnitStateList<CauseNegativeUnitState>()) {
    if (forNormalAttack || !cause->OnlyNormalAttack()) ailments.push_back(cause->GetCauseState());
  }
  return ailments;
}

SharedList<PriorityConditionUnitState> UnitCondition::GetPriorityConditionStateList() const {
  auto states = GetMergedUnitStateList<PriorityConditionUnitState>();
  RandomTool::Shuffle(states);
  return states;
}

Shared<DamageData> UnitCondition::GetAdditionalDamage(GeneralUnitController& receiveUnit,
                                                      BattleDamageCalculator& damageCalculator) {
  const Shared<DamageData> origin = receiveUnit.AdditionalDamageOrigin;
  if (!origin) return nullptr;
  auto blow = DamageData::Plain(0, DamageData::SourceType::AdditionalDamage, &unit, origin->effectType);
  DummyDamageSkillEffect effect(SkillEffectData::CreateEmpty());
  float total = 0;
  for (const auto& state : GetMergedUnitStateList<AddDmgRatioUnitState>()) {
    if (state->effectValue <= 0 || (state->Is<AddDmgRatioCriticalUnitState>() && !origin->isCritical)) continue;
    effect.SetAttackRatio(state->effectValue);
    const auto hit = state->DamageCalc() == BuffTargetType::Physical
                         ? damageCalculator.CalcDamageForPhysicalAttack(unit, receiveUnit, effect)
                         : damageCalculator.CalcDamageForPeculiarAttack(unit, receiveUnit, effect);
    total += static_cast<float>(hit->point);
    std::ranges::copy(hit->attackReactionSkillList, std::back_inserter(blow->attackReactionSkillList));
  }
  blow->point = CeilToInt(total);
  return blow;
}

void UnitCondition::ConditionEffectDispControl(bool isDisp) {
  if (isDisp) {
    unitConditionEffectController.PutEffectsDisp();
  } else {
    unitConditionEffectController.PutEffectsHide();
  }
}

SharedList<QuestBattleSaveUnitStateData> UnitCondition::ConvertToSaveData(const BattleManager& battleManager) const {
  SharedList<QuestBattleSaveUnitStateData> saved;
  for (const auto& state : stateList) saved.push_back(state->ConvertToSaveData(battleManager));
  return saved;
}

void UnitCondition::RestoreFromSaveData(const SharedList<QuestBattleSaveUnitStateData>& saveUnitStates,
                                        const BattleManager& battleManager) {
  for (const auto& saved : saveUnitStates) {
    if (!saved || !saved->skillEffectData) continue;
    // The battle puts music effects and leader skills on its units itself.
    if (saved->source == StateSource::MusicEffect || saved->source == StateSource::LeaderSkill) continue;
    const auto state =
        UnitStateFactory::Create(saved->source, saved->skillEffectData, SavedGiver(*saved, battleManager));
    if (!state) continue;
    state->remainingTurn = saved->remainingTurn;
    state->IsRetortTarget = saved->isRetortTarget;
    AddUnitState(state, {}, true);
  }
}

}  // namespace Lumo
