/*
 * Turns one attack into a damage record. The three attack entry points choose a formula and a blow
 * and hand them to a Hit, which works from base damage through the critical roll, attribute, cuts
 * and boosts, card bonus and nullifying to a rounded point. Along the way it gathers reactions in
 * the record and also changes the units: reflection points, recovery notes and nullifier counts. A
 * calculation is therefore no mere preview. Additional damage runs the same formulas once per
 * applicable state and sums the results.
 */
#include "battle/effect/battle_damage_calculator.h"

#include "base/seq.h"
#include "battle/effect/attribute_effect.h"
#include "battle/effect/damage_effects.h"
#include "battle/state/random_tool.h"
#include "battle/state/unit_states.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {
namespace {

using Param = ConditionParameter;
using Reaction = DamageData::AttackReactionSkillType;
using enum ConditionValue;

// What differs between the three formulas: the parameters they read beside the common ones, and the states that stop
// them.
struct Formula {
  // None stands for the normal attack. The kind also decides the record's source type, the extra
  // critical-rate term and which target-number states apply.
  BuffTargetType kind;
  Param attack, defence, criticalDamage, givenCut, receivedCut, givenUp, receivedUp;
  // Both pointers stay null for the normal attack, which so passes invincibility and can be
  // stopped only by a miss or by the general damage count.
  const StateClass* invincibility;
  const StateClass* nullifier;
};

// clang-format off
constexpr Formula kNormal = {BuffTargetType::None,
    Param::NormalAttack, Param::NormalDefence, Param::NormalCriticalDamage,
    Param::NormalGivDamageCut, Param::NormalRcvDamageCut, Param::NormalGivDamageUp, Param::NormalRcvDamageUp};
constexpr Formula kPhysical = {BuffTargetType::Physical,
    Param::PhysicalAttack, Param::PhysicalDefence, Param::PhysicalCriticalDamage,
    Param::PhysicalGivDamageCut, Param::PhysicalRcvDamageCut, Param::PhysicalGivDamageUp, Param::PhysicalRcvDamageUp,
    &InvinciblePhysicalUnitState::kClass, &InvalidDmgPhysicalCountUnitState::kClass};
constexpr Formula kPeculiar = {BuffTargetType::Peculiar,
    Param::PeculiarAttack, Param::PeculiarDefence, Param::PeculiarCriticalDamage,
    Param::PeculiarGivDamageCut, Param::PeculiarRcvDamageCut, Param::PeculiarGivDamageUp, Param::PeculiarRcvDamageUp,
    &InvinciblePeculiarUnitState::kClass, &InvalidDmgPeculiarCountUnitState::kClass};
// clang-format on

// What the skill adds; the defaults are a normal attack.
struct Blow {
  // In percent of the attacker's attack: 150 means one and a half times.
  float attackRatio = 100;
  int targetNum = 1;
  bool ignoresDefence = false;
  bool piercesInvincibility = false;
};

// One calculation. All of it is in single precision, and the order of the operations is part of the rules.
class Hit {
 public:
  // Use a Hit for one calculation only, since its record collects reactions and flags. It keeps
  // references to both units and the formula, which must outlive it.
  Hit(GeneralUnitController& attacker, GeneralUnitController& defender, const Formula& formula, Blow blow)
      : attacker(attacker),
        defender(defender),
        formula(formula),
        blow(blow),
        matchUp(attacker.Attribute(), defender.Attribute()) {}

  // With an attack of 1000, a defence of 100, a strong attribute and nothing else in play, the
  // base is 1000 * 120 / 200 = 600 and the point is 1200.
  Shared<DamageData> Calculate(float playerRatio) {
    record.sourceType = formula.kind == BuffTargetType::None ? DamageData::SourceType::NormalAttack
                                                             : DamageData::SourceType::SpecialAttack;
    record.attackUnit = &attacker;
    record.effectType = attacker.unitData->hitEffect;
    record.damageType = matchUp.damageType;

    // The attribute ratio comes after the critical, so the fixed part of a critical is doubled or
    // halved as well.
    float damage = WithModifiers(WithCritical(BaseDamage()) * matchUp.damageRatio);
    // This cut helps only against blows that ignore defence: 30 turns 1000 into 700, and 100 or
    // more leaves 0.
    if (blow.ignoresDefence && Has<DwnInvalidDefDmgUnitState>(defender)) {
      const float cut = defender.condition.GetEffectParameterSum(defender.condition, Param::InvalidDefDamageCut, Ratio);
      damage = std::max(damage - damage * cut / 100, 0.f);
      React(Reaction::InvalidDamageDown);
    }
    // Taken before the card bonus, the player's ratio and the nullifying check, so none of these
    // alters the reflected amount.
    if (Has<ReflectUnitState>(defender)) defender.ReflectDamagePoint = damage;
    damage += getSpecialDamage(damage);
    if (attacker.IsPlayer()) damage *= playerRatio;
    // IsNullified spends counts and adds reactions, so call it just once per hit. A nullified hit
    // is also stripped of its critical and its attribute result.
    if (IsNullified()) {
      damage = 0;
      record.isInvincibleDamage = true;
      record.isCritical = false;
      record.damageType = DamageData::DamageType::Middle;
    }
    // Recovery is told the damage after nullifying, but before the sleep bonus and the rounding.
    attacker.NoteDamageForRecovery(damage);
    // A hit brought to 0 gets no sleep bonus unless it carries attached points.
    if (damage + static_cast<float>(record.attachPoint) > 0) damage += GetSleepDamage();
    record.point = CeilToInt(damage);
    return MakeShared<DamageData>(record);
  }

 private:
  template <class State>
  static bool Has(const GeneralUnitController& unit) {
    return unit.condition.HasUnitState<State>();
  }
  // Reads the attacker's own states, with the defender as the opponent; Received does the same the
  // other way round. Swapping the two would apply a unit's states to the wrong side.
  float Given(Param parameter, ConditionValue type) const {
    return attacker.condition.GetEffectParameterSum(defender.condition, parameter, type);
  }
  float Received(Param parameter, ConditionValue type) const {
    return defender.condition.GetEffectParameterSum(attacker.condition, parameter, type);
  }
  void React(Reaction reaction) { record.attackReactionSkillList.push_back(reaction); }

  // The state's percentage is taken from the raw attack, not from the skill's share. With an
  // attack of 1000, a ratio of 150 and a boost of 20, the result is 1500 + 200 = 1700.
  float getBaseAttack(float attackRatio) const {
    const auto atk = static_cast<float>(attacker.atk);
    return std::max(
        attackRatio / 100 * atk + Given(Param::BaseAttack, Ratio) / 100 * atk + Given(Param::BaseAttack, Fixed), 0.f);
  }

  float getBaseDefence() const {
    const auto def = static_cast<float>(defender.def);
    return std::max(Received(Param::BaseDefence, Ratio) / 100 * def + def + Received(Param::BaseDefence, Fixed), 0.f);
  }

  float BaseDamage() const {
    const float baseAttack = getBaseAttack(blow.attackRatio);
    const float attack = baseAttack + baseAttack * Given(formula.attack, Ratio) / 100 + Given(formula.attack, Fixed);
    const float baseDefence = getBaseDefence();
    const float defence =
        baseDefence + baseDefence * Received(formula.defence, Ratio) / 100 + Received(formula.defence, Fixed);
    // The added 100 keeps the divisor from reaching 0: no defence gives 1.2 times the attack, and
    // a defence of 100 gives 0.6 times. Ignoring defence counts as a defence of 0, and negative
    // values are raised to 0 first.
    return std::max(attack, 0.f) * 120 / ((blow.ignoresDefence ? 0 : std::max(defence, 0.f)) + 100);
  }

  float WithCritical(float damage) {
    float chance = attacker.ctr;
    // Peculiar hits count the critical-rate states twice.
    if (formula.kind == BuffTargetType::Peculiar)
      chance += attacker.condition.GetEffectParameter(Param::CriticalRate, Ratio);
    chance = chance + Given(Param::CriticalRate, Ratio) + matchUp.ctrAddRatio;
    // The roll stands first so that it is made for each hit, even when IsCriticalAllAttack decides
    // the outcome; the other order would skip it and draw fewer random numbers.
    record.isCritical = RandomTool::JudgeInPercent(chance) || attacker.condition.IsCriticalAllAttack;
    if (!record.isCritical) return damage;
    // The ratio is what a critical adds, not the whole factor: 50 turns 1000 into 1500, before the
    // fixed part.
    const float ratio =
        std::max(attacker.ctd + Given(Param::BaseCriticalDamage, Ratio) + Given(formula.criticalDamage, Ratio), 0.f);
    const float fixed = std::max(Given(Param::BaseCriticalDamage, Fixed) + Given(formula.criticalDamage, Fixed), 0.f);
    return damage + damage * ratio / 100 + fixed;
  }

  float WithModifiers(float damage) {
    const float cut = CutPercent(damage) + BlockPercent();
    // Attached points are recorded beside the damage and not added to it, so the boosts and cuts
    // below leave them alone.
    record.attachPoint = std::max(GetAttachPoint(), 0);
    // Boost and cut both work on the incoming damage and do not compound: 1000 with 30 up and 20
    // cut gives 300 + 800 = 1100. A cut above 100 eats into the boost, and the sum stops at 0.
    return std::max((damage * DamageUp(Ratio) / 100 + DamageUp(Fixed)) + (damage - damage * cut / 100), 0.f);
  }

  // The attacker's own cuts hold even when it breaks cuts; only the defender's are dropped then.
  float CutPercent(float damage) {
    float cut = Given(Param::AllGivDamageCut, Ratio) + Given(formula.givenCut, Ratio);
    const bool breaksCuts = Has<InvalidDmgCutUnitState>(attacker);
    // When cuts are broken, the defender's share alone decides whether a reaction is reported;
    // otherwise the running total does, the attacker's cuts included.
    const auto addDefenderCut = [&](float percent) {
      if (!breaksCuts) cut += percent;
      if ((breaksCuts ? percent : cut) > 0) React(breaksCuts ? Reaction::BreakDamageCut : Reaction::DamageCut);
    };
    addDefenderCut(Received(Param::AllRcvDamageCut, Ratio) + Received(formula.receivedCut, Ratio) +
                   getTargetNumReceiveDamageCut());
    if (Has<ReflectCutDmgUnitState>(defender)) {
      const float reflected = Received(Param::ReflectCutDmg, Ratio);
      // The reflected share is stored and also lowers the damage: 20 on 1000 stores 200 and adds
      // 20 to the cut. An attacker that breaks cuts leaves the stored value untouched.
      if (!breaksCuts) defender.ReflectCutDamagePoint = damage * reflected / 100;
      addDefenderCut(reflected);
    }
    return cut;
  }

  float BlockPercent() {
    // A block of 0 or less reports nothing, while a broken block is reported but cuts nothing.
    const float block = defender.condition.GetBlockDamageRatio();
    if (block <= 0) return 0;
    const bool breaksBlocks = Has<InvalidBlockUnitState>(attacker);
    React(breaksBlocks ? Reaction::BreakBlock : Reaction::Block);
    return breaksBlocks ? 0 : block;
  }

  // Called once for percentages and once for fixed amounts; the two must not be mixed in one sum.
  float DamageUp(ConditionValue type) const {
    return Given(Param::AllGivDamageUp, type) + Given(formula.givenUp, type) + Received(Param::AllRcvDamageUp, type) +
           Received(formula.receivedUp, type) + getTargetNumGiveDamageUp(type);
  }

  // The holder's states that are about hits of this kind with this many targets.
  template <class State>
  SharedList<State> TargetNumStates(const GeneralUnitController& holder) const {
    // The number of targets must match exactly, so a state for 3 targets does nothing on a hit
    // with 2. A state without a kind applies to all three formulas.
    return seq::Where(holder.condition.GetMergedUnitStateList<State>(), [this](const auto& state) {
      return state->ApplyTargetNum() == blow.targetNum &&
             (state->BuffTarget() == BuffTargetType::None || state->BuffTarget() == formula.kind);
    });
  }

  // An attribute of None and a tribe of 0 match anyone. Both conditions must hold, and a state
  // that fails either adds 0 to the sum.
  static float ValueAgainst(const UnitState& state, const GeneralUnitController& opponent) {
    const bool matches =
        (state.targetAttribute == UnitAttribute::None || state.targetAttribute == opponent.Attribute()) &&
        (state.targetTribe == 0 || state.targetTribe == opponent.tribe);
    return matches ? state.effectValue : 0;
  }

  float getTargetNumReceiveDamageCut() const {
    return seq::Sum(TargetNumStates<TargetNumReceiveDamageCutUnitState>(defender),
                    [this](const auto& state) { return ValueAgainst(*state, attacker); });
  }

  float getTargetNumGiveDamageUp(ConditionValue type) const {
    return seq::Sum(TargetNumStates<TargetNumGiveDamageUpUnitState>(attacker),
                    [&](const auto& state) { return state->ValueType() == type ? ValueAgainst(*state, defender) : 0; });
  }

  // Each of the defender's ailments counts once, since its entry already holds the sum of all states about it.
  template <class State>
  float AttachSum() const {
    // Ailments are told apart by the address of their class. Two states of 10 and 15 about the
    // same ailment are read as 25 once, where adding per state would give 50.
    std::vector<const StateClass*> counted;
    float sum = 0;
    for (const auto& state : attacker.condition.GetUnitStateList<State>()) {
      const StateClass& ailment = state->TargetStateType();
      if (!defender.condition.HasUnitState(ailment) || seq::Contains(counted, &ailment)) continue;
      counted.push_back(&ailment);
      sum += Given(state->TargetParameterType(), state->TargetValueType());
    }
    return sum;
  }

  int GetAttachPoint() const {
    if (!Has<AttachDamageUnitState>(attacker)) return 0;
    const float ratio = AttachSum<AttachDmgRatioUnitState>();
    const float fixed = AttachSum<AttachDmgFixedUnitState>();
    const float cut = Has<RcvAttachDmgCutUnitState>(defender) ? Received(Param::AttachRcvDamageCut, Fixed) : 0;
    // The defender's cut lowers the fixed part only. With 50 fixed, a cut of 20, a ratio of 10 and
    // a base attack of 1000, the result is 30 + 100 = 130. The skill's own ratio plays no part.
    return CeilToInt(std::max(fixed - cut, 0.f) + (ratio > 0 ? ratio / 100 * getBaseAttack(100) : 0));
  }

  // The bonus of the card and its support cards.
  float getSpecialDamage(float damage) const {
    // A unit without ally data gets no bonus.
    const AllyUnitData* card = attacker.AsAllyData();
    if (!card) return 0;
    float bonus = damage * card->specialDamageRatio + card->specialDamageFixed;
    // Ratios here are fractions, not percentages, and each is applied to the same damage without
    // compounding: 1000 with 0.1 and 50 fixed on the card and 0.05 on one support adds 150 + 50 =
    // 200.
    for (const auto& support : card->supportCards)
      bonus += damage * support->specialDamageRatio + support->specialDamageFixed;
    return bonus;
  }

  // A nullifier's count is spent even on a hit that invincibility has stopped already.
  bool IsNullified() {
    const bool isStopped = IsStoppedByInvincibility();
    // A miss drops the reactions gathered so far and returns before any count is spent.
    if (attacker.condition.IsMiss) {
      record.attackReactionSkillList.clear();
      record.isMiss = true;
      return true;
    }
    const auto spend = [this](const StateClass* type) {
      return defender.condition.InvalidDamageCount(attacker.Attribute(), type, -1);
    };
    // The count for this kind is tried first and the general one only if that did not stop the
    // hit, so one hit is never absorbed by both.
    const bool isSpent = (formula.nullifier && spend(formula.nullifier)) || spend(nullptr);
    if (isSpent) React(Reaction::Invalid);
    return isStopped || isSpent;
  }

  bool IsStoppedByInvincibility() {
    if (!formula.invincibility) return false;
    if (!defender.condition.HasUnitState(*formula.invincibility) &&
        TargetNumStates<TargetNumInvincibleUnitState>(defender).empty())
      return false;
    // A piercing blow reports the broken invincibility and goes on, yet a nullifier's count can
    // still stop it.
    React(blow.piercesInvincibility ? Reaction::BreakInvincible : Reaction::Invincible);
    return !blow.piercesInvincibility;
  }

  float GetSleepDamage() const {
    if (!Has<SleepUnitState>(defender)) return 0;
    float ratio = 0;
    // Several sleep states do not add up; the highest ratio wins. Ratios of 20 and 50 on a base
    // attack of 1000 give 500.
    for (const auto& sleep : defender.condition.GetMergedUnitStateList<SleepUnitState>())
      ratio = std::max(ratio, sleep->DamageRatio());
    return ratio / 100 * getBaseAttack(100);
  }

  GeneralUnitController& attacker;
  GeneralUnitController& defender;
  const Formula& formula;
  const Blow blow;
  const AttributeEffect matchUp;
  DamageData record;
};

template <class IgnoringDefence, class Piercing>
Blow BlowOf(const DamageSkillEffect& effect) {
  // The values follow the order of Blow's fields. The last two are both bool, so swapping them
  // would still compile.
  return {effect.attackRatio, effect.targetNum, effect.Is<IgnoringDefence>(), effect.IsExactly<Piercing>()};
}

}  // namespace

Shared<DamageData> BattleDamageCalculator::CalcDamageForNormalAttack(GeneralUnitController& attackUnit,
                                                                     GeneralUnitController& defenceUnit) const {
  // The empty blow keeps the defaults, a ratio of 100 against one target.
  return Hit(attackUnit, defenceUnit, kNormal, {}).Calculate(DamageUpRatio);
}

Shared<DamageData> BattleDamageCalculator::CalcDamageForPhysicalAttack(
    GeneralUnitController& attackUnit, GeneralUnitController& defenceUnit,
    const DamageSkillEffect& damageSkillEffect) const {
  const Blow blow =
      BlowOf<DmgPhysicalInvalidDefSkillEffect, DmgPhysicalInvalidInvincibleSkillEffect>(damageSkillEffect);
  return Hit(attackUnit, defenceUnit, kPhysical, blow).Calculate(DamageUpRatio);
}

Shared<DamageData> BattleDamageCalculator::CalcDamageForPeculiarAttack(
    GeneralUnitController& attackUnit, GeneralUnitController& defenceUnit,
    const DamageSkillEffect& damageSkillEffect) const {
  const Blow blow =
      BlowOf<DmgPeculiarInvalidDefSkillEffect, DmgPeculiarInvalidInvincibleSkillEffect>(damageSkillEffect);
  return Hit(attackUnit, defenceUnit, kPeculiar, blow).Calculate(DamageUpRatio);
}

Shared<DamageData> BattleDamageCalculator::CalcAdditionalDamage(GeneralUnitController& attackUnit,
                                                                GeneralUnitController& receiveUnit) const {
  const Shared<DamageData> origin = receiveUnit.AdditionalDamageOrigin;
  // Null means there is no original hit to add to, so callers must check. If there is one but no
  // state applies, the result is a record of 0 points.
  if (!origin) return nullptr;
  auto blow = DamageData::Plain(0, DamageData::SourceType::AdditionalDamage, &attackUnit, origin->effectType);
  DummyDamageSkillEffect effect(SkillEffectData::CreateEmpty());
  float total = 0;
  for (const auto& state : attackUnit.condition.GetMergedUnitStateList<AddDmgRatioUnitState>()) {
    // States bound to criticals count only when the original hit was critical, whatever the rolls
    // below give.
    if (state->effectValue <= 0 || (state->Is<AddDmgRatioCriticalUnitState>() && !origin->isCritical)) continue;
    effect.SetAttackRatio(state->effectValue);
    // Each state is a full calculation with its own critical roll, and may spend the receiver's
    // counts. Any kind other than Physical uses the peculiar formula.
    const auto hit = state->DamageCalc() == BuffTargetType::Physical
                         ? CalcDamageForPhysicalAttack(attackUnit, receiveUnit, effect)
                         : CalcDamageForPeculiarAttack(attackUnit, receiveUnit, effect);
    // Each part is already rounded up before it is added, so parts of 10.2 and 10.2 give 22, not
    // 21.
    total += static_cast<float>(hit->point);
    std::ranges::copy(hit->attackReactionSkillList, std::back_inserter(blow->attackReactionSkillList));
  }
  blow->point = CeilToInt(total);
  return blow;
}

}  // namespace Lumo
