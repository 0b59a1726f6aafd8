/*
 * Carries out what the traits of a state's class describe: whom it fits, what it writes into a
 * UnitCondition and how it folds in a state of the same class. The constructor takes the values
 * from the effect record, and SetEffectTurn then sets the duration. EffectToCondition adds to
 * parameters instead of overwriting them, so several states can write to one condition in turn.
 */
#include "battle/state/unit_state.h"

#include "battle/data/battle_save_data.h"
#include "battle/state/unit_condition.h"
#include "core/localize/localize_manager.h"

namespace Lumo {
namespace {

// Each flag moves one way only, so the order in which states raise them here makes no difference
// and none takes back what another raised.
void Raise(StateClass::Flag flag, UnitCondition& condition) {
  using enum StateClass::Flag;
  switch (flag) {
    case None:
      break;
    case CannotAct:
      condition.CanAction = false;
      break;
    case CannotUseSkill:
      condition.CanUseSkill = false;
      break;
    case CounterAttack:
      condition.CanCounterAttack = true;
      break;
    case AdditionalAttack:
      condition.CanAdditionalAttack = true;
      break;
    case AlwaysCritical:
      condition.IsCriticalAllAttack = true;
      break;
    case Miss:
      condition.IsMiss = true;
      break;
  }
}

}  // namespace

UnitState::UnitState(const Shared<SkillEffectData>& record, UnitRef userUnit)
    : userUnit(std::move(userUnit)),
      targetAttribute(record->targetAttribute),
      targetTribe(record->targetTribe),
      targetCharacter(record->targetCharacter),
      targetBattle(record->targetBattle),
      targetBoss(record->targetBoss),
      effectAttribute(record->effectAttribute),
      effectValue(record->effectValue),
      probability(record->probability),
      skillEffectData(record) {}

Shared<UnitState> UnitState::Clone() const { return std::shared_ptr<UnitState>(Copy()); }

// A count of 3 sets both turn fields to 3. A count of 0 leaves remainingTurn at its initial 0,
// which UpdateAfterMerge reads as permanent.
void UnitState::SetEffectTurn(int turns) {
  if (turns == 0) {
    isPermanent = true;
  } else if (turns < 0) {
    isInstant = true;
  } else {
    effectTurn = remainingTurn = turns;
  }
}

std::string UnitState::CanNotUseSkillStateText() const {
  return CanNotUseSkill() ? Localize(std::string(Class().cannotUseSkillText)) : "";
}

bool UnitState::CanAddToUnit(UnitAttribute attribute, int tribe, int character) const {
  const bool attributeFits = targetAttribute == UnitAttribute::None || targetAttribute == attribute;
  const bool tribeFits = targetTribe == 0 || targetTribe == tribe;
  const bool characterFits = targetCharacter == 0 || targetCharacter == character;
  switch (Class().holder) {
    case HolderTest::AttributeTribeCharacter:
      return attributeFits && tribeFits && characterFits;
    case HolderTest::AttributeTribe:
      return attributeFits && tribeFits;
    case HolderTest::AttributeCharacter:
      return attributeFits && characterFits;
    case HolderTest::Anyone:
      break;
  }
  return true;
}

float UnitState::GetProbability(const UnitCondition*, const UnitCondition*) const { return probability; }

void UnitState::EffectToCondition(UnitCondition& condition) const {
  const StateClass& traits = Class();
  Raise(traits.flag, condition);
  if (!traits.parameter) return;
  UnitCondition::Filter filter;
  // The character part of the filter stays 0, and classes without writesFiltered write to the
  // entry for everyone. In a subtracting class, an effectValue of 20 adds -20.
  if (traits.writesFiltered) filter = {targetAttribute, targetTribe};
  condition.AddEffectParameter(*traits.parameter, traits.valueType, traits.subtracts ? -effectValue : effectValue,
                               filter);
}

// Giver, value and turns are left out, so equal states from two givers are still one kind.
bool UnitState::IsSameKind(const UnitState& other) const {
  return other.IsExactly(Class()) && source == other.source && targetAttribute == other.targetAttribute &&
         targetTribe == other.targetTribe && targetCharacter == other.targetCharacter &&
         targetBattle == other.targetBattle && targetBoss == other.targetBoss;
}

void UnitState::Merge(const UnitState& state) {
  // The order of the tests matters: Absorb runs only for the same class, and the retort mark
  // passes over only when something of the other state was taken.
  if (state.IsExactly(Class()) && Absorb(state) && Class().mergesRetort && state.IsRetortTarget) IsRetortTarget = true;
}

bool UnitState::Absorb(const UnitState& other) {
  switch (Class().merge) {
    case MergeRule::AddTurns:
      remainingTurn += other.remainingTurn;
      return true;
    case MergeRule::KeepLarger:
      // A tie goes to the other state: value 10 with 1 turn left, merged with value 10 and 3
      // turns, ends at 3 turns. A smaller value changes nothing.
      if (other.effectValue < effectValue) return false;
      effectValue = other.effectValue;
      remainingTurn = other.remainingTurn;
      return true;
    case MergeRule::Ignore:
      break;
  }
  return false;
}

void UnitState::EndShout(UnitCondition&) { OnEndShout(); }

// Value and filters are not written out, as the constructor reads them from the record.
Shared<QuestBattleSaveUnitStateData> UnitState::ConvertToSaveData() const {
  auto saved = MakeShared<QuestBattleSaveUnitStateData>();
  saved->skillEffectData = skillEffectData;
  saved->source = source;
  saved->remainingTurn = remainingTurn;
  saved->isRetortTarget = IsRetortTarget;
  return saved;
}

}  // namespace Lumo
