// The action cycle: decide, attack, deal with what follows, treat the dead, and decide again.
#include "battle/core/battle_cycle.h"
#include "base/seq.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/data/battle_math.h"
#include "battle/data/game_speed_container.h"
#include "battle/effect/battle_damage_calculator.h"
#include "battle/effect/target_select_system.h"
#include "battle/skill/music_switch_skill_controller.h"
#include "battle/state/random_tool.h"
#include "battle/state/unit_states.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/unit_manager.h"

#include "battle/action/normal_attack_action.h"
#include "battle/unit/unit_lines.h"
namespace Lumo {
namespace {

using Source = DamageData::SourceType;
using Param = ConditionParameter;

float Percent(const GeneralUnitController& unit, Param parameter) {
  return unit.condition.GetEffectParameter(parameter, ConditionValue::Ratio);
}

bool AreOpponents(const GeneralUnitController& a, const GeneralUnitController& b) {
  return a.IsPlayer() != b.IsPlayer();
}

// The share that a heal after an attack gives back, with the unit's healing power added.
double HealShare(const GeneralUnitController& unit, Param parameter) {
  // Both are percentages and are added before the division: 20 and 10 make a share of 0.3.
  return (ToDecimal(Percent(unit, parameter)) + ToDecimal(Percent(unit, Param::Recovery))) / 100;
}

// What the attacker heals for the damage it dealt and the units it beat, if it has the states for that.
std::optional<int> TakeHealAfterAttack(GeneralUnitController& attacker, int beaten) {
  // The damage is taken out even when no heal follows, so that it cannot count again after a later
  // attack.
  const float dealt = std::exchange(attacker.attackRecoveryPoint, 0.f);
  const bool drains = dealt > 0 && attacker.condition.HasUnitState<AttackRecoveryUnitState>();
  const bool feasts = beaten > 0 && attacker.condition.HasUnitState<DefeatRecoveryUnitState>();
  // No value differs from a heal of 0: postAttack calls Recovery and pauses for any value.
  if (!attacker.isAlive || (!drains && !feasts)) return std::nullopt;
  // Rounds up once, over the sum. With 1000 MaxHp, a share of 0.05 and two units beaten, the
  // second part is 100.
  return CeilDecimal((drains ? ToDecimal(dealt) * HealShare(attacker, Param::AttackRecovery) : 0) +
                     (feasts ? attacker.MaxHp() * HealShare(attacker, Param::DefeatRecovery) * beaten : 0));
}

// All that the units reflect back at the attacker, as one hit.
Shared<DamageData> TakeReflections(const UnitList& units, const GeneralUnitController& attacker) {
  const auto sum = DamageData::Plain(0, Source::Reflect);
  for (const UnitRef& unit : units) {
    // Taken from each unit before the tests, so that a reflection that does not count is not left
    // for the next attack.
    const auto reflected = std::exchange(unit->ReflectDamage, nullptr);
    if (!reflected || !attacker.isAlive || !unit->isAlive || !AreOpponents(*unit, attacker)) continue;
    sum->point += reflected->point;
    sum->effectType = reflected->effectType;
  }
  return sum;
}

// The result is that of Damage, which the callers read as false when the unit has fallen.
bool SufferReflection(GeneralUnitController& attacker, const Shared<DamageData>& reflection) {
  if (attacker.condition.HasUnitState<DwnReflectDmgRatioUnitState>()) {
    // The reduction is rounded up, in the attacker's favour: 30 percent of 25 is 7.5, so 8 are
    // taken off and 17 remain.
    reflection->point -=
        CeilToInt(Percent(attacker, Param::DwnReflectDmg) / 100 * static_cast<float>(reflection->point));
  }
  EffectSignals::OnHit.Dispatch(attacker.Attribute(), attacker.HitPosition(), false);
  return attacker.Damage(reflection);
}

// Clears every mark, and draws one of the units that may strike back.
UnitRef TakeCounterAttacker(const UnitList& living, const GeneralUnitController& attacker) {
  // The exchange has to stay first in the condition, as the later tests would otherwise keep some
  // marks from being cleared. For the same reason the attacker is tested only after the list is
  // built.
  const UnitList candidates = UnitsWhere(living, [&](const UnitRef& unit) {
    return std::exchange(unit->DoCounterAttack, false) && AreOpponents(*unit, attacker) && unit->condition.CanAction;
  });
  if (!attacker.isAlive || attacker.condition.HasUnitState<InvalidCounterAttackUnitState>()) return nullptr;
  return RandomTool::PickupAtRandom(candidates);
}

// The units that cannot make theirs lose their additional attack; the others keep it for later in the chain.
UnitRef PickAdditionalAttacker(const UnitList& units) {
  for (const UnitRef& unit : units) {
    const UnitRef& target = unit->AdditionalAttackTarget;
    if (!unit->isAlive || !unit->condition.CanAction || !target || !target->isAlive)
      unit->AdditionalAttackTarget = nullptr;
  }
  return RandomTool::PickupAtRandom(
      UnitsWhere(units, [](const UnitRef& unit) { return unit->AdditionalAttackTarget != nullptr; }));
}

}  // namespace

// Tries the enemies' conditional skills first, then one side's ordinary skill, then the normal
// attack. A reload keeps the skip flags, so whoever has just found nothing to use is not asked
// again before the next normal attack ends.
void BattleCycle::GotoNextAttack(bool isReload) {
  if (ground.NowState != BattleGround::SceneState::Battle || !ground.EnemyUnitManager->CanContinueBattle()) return;
  ground.skillManager->turn->isCooling = true;
  if (!isReload) skipAllySkill = skipEnemySkill = skipConditionalSkill = false;

  ground.conditionalSkillUnitList = UnitsWhere(ground.EnemyUnitManager->GetUnitList(true), [](const UnitRef& unit) {
    return !unit->actionConditionList.empty() && unit->condition.CanAction && unit->condition.CanUseSkill;
  });
  RandomTool::Shuffle(ground.conditionalSkillUnitList);
  // While IsNowConditionalSkill is still set, the conditional skills sit out this one decision;
  // the flag is cleared just below, which lets them in again next time.
  if (!ground.conditionalSkillUnitList.empty() && !ground.skillManager->IsNowConditionalSkill && !skipConditionalSkill)
    return hooks.ConditionalSkillAction();
  ground.skillManager->IsNowConditionalSkill = false;

  const bool allyMay = canAllySkillStart() && !skipAllySkill;
  const bool enemyMay = !ground.skillManager->IsEnemyRecast() && !skipEnemySkill;
  // When both may, they take turns.
  if (enemyMay && (!allyMay || ground.LatestSkillActionSide != ground.EnemyUnitManager)) {
    ground.LatestSkillActionSide = ground.EnemyUnitManager;
    hooks.NormalSkillAction();
  } else if (!allyMay || !StartAllySkill()) {
    NormalAttackStart();
  }
}

// A reservation decides alone: if its first skill cannot be used yet, auto mode does not step in
// with another.
bool BattleCycle::canAllySkillStart() const {
  if (ground.skillManager->isAllySkillUsedNow || ground.skillManager->IsAllyRecast()) return false;
  return ground.skillManager->isSkillReserve ? ground.skillManager->CanUseSkillFirstReserve() : ground.isAutoMode;
}

// The player's first reservation, or else what auto mode chooses. False when nothing was started.
bool BattleCycle::StartAllySkill() {
  const auto& skills = ground.skillManager;
  if (skills->isSkillReserve ? !skills->CanUseSkillFirstReserve() : !ground.isAutoMode) return false;
  // Recorded before anything starts, because PassedThroughSkillAction reads it to learn which side
  // found nothing.
  ground.LatestSkillActionSide = ground.AllyUnitManager;
  if (!skills->isSkillReserve) {
    hooks.NormalSkillAction();
  } else if (const auto musicSwitch = skills->CurrentSkillPanel().As<MusicSwitchSkillController>()) {
    if (!musicSwitch->isCanAction) return false;
    skills->MusicSwitchStart();
  } else {
    SkillPerform();
  }
  return true;
}

// Closes the path that led nowhere and decides again. Each pass rules out one more of the three,
// so at the latest after the third the decision falls to a normal attack.
void BattleCycle::PassedThroughSkillAction() {
  if (ground.skillManager->IsNowConditionalSkill) {
    skipConditionalSkill = true;
  } else if (ground.LatestSkillActionSide == ground.EnemyUnitManager) {
    skipEnemySkill = true;
  } else {
    skipAllySkill = true;
  }
  hooks.GotoNextAttack(true);
}

void BattleCycle::SkillPerform() { ground.skillManager->SkillStart(); }

void BattleCycle::AutoSkillPerform(const UnitRef& skillUser) {
  // A reservation the player has made in the meantime outranks the skill that auto mode chose.
  if (!ground.CurrentUseSet || (skillUser->IsPlayer() && ground.skillManager->isSkillReserve)) return;
  ground.skillManager->AutoSkillStart(skillUser);
}

// Carries one turn from the choice of the unit to the start of its blow. Unless the battle is
// decided, each way out leads to NormalAttackEnd, since the cycle goes on only from there.
Routine BattleCycle::normalAttackStart(float intervalSeconds) {
  co_await Seconds(BattleSeconds(intervalSeconds));
  const auto turns = AttackUnitTurnManager::Instance();
  turns->DecideNextAttackUnit();
  co_await While([&] { return turns->isDuringDeciding; });

  const UnitRef attacker = turns->GetCurrentAttackUnit();
  const auto deadUnits = MakeShared<UnitList>();
  const auto selector = TargetSelectSystem::Instance();
  if (attacker)
    selector->SelectAttackTarget(
        attacker, (attacker->IsPlayer() ? ground.EnemyUnitManager : ground.AllyUnitManager)->GetUnitList(false), 1);
  const UnitRef target = attacker ? seq::FirstOrDefault(selector->AttackTargetUnits) : nullptr;
  // With nobody to attack, the turn still ends in the usual way, with an empty list of dead.
  if (!target) co_return hooks.NormalAttackEnd(deadUnits);

  // The states work before CanAction is looked at, so a unit that cannot act still suffers its
  // poison or regenerates.
  co_await SufferStatesBeforeAttack(attacker);
  if (!attacker->isAlive) {
    deadUnits->push_back(attacker);
    // True means that the battle is decided, and the cycle stops here. Otherwise the list no
    // longer holds a unit that was revived.
    if (TreatmentAfterDeath(deadUnits)) co_return;
    co_await While([this] { return hooks.IsDuringTurnWaiting(); });
    hooks.NormalAttackEnd(deadUnits);
  } else if (!attacker->condition.CanAction || holdsBackAttack(*attacker)) {
    hooks.NormalAttackEnd(deadUnits);
  } else {
    // The damage is settled before the motion starts. The units killed come back through the
    // callback, which leads into PostAttack and from there to NormalAttackEnd.
    NormalAttackAction::BeginNormalAttack(
        *attacker, target, ground.damageCalculator->CalcDamageForNormalAttack(*attacker, *target),
        host.Guard([this, attacker](const Shared<UnitList>& killed) {
          PostAttack(attacker, killed,
                     host.Guard([this](const Shared<UnitList>& dead) { hooks.NormalAttackEnd(dead); }));
        }));
  }
}

// A death sentence, regeneration, then poison and burns. These waits ignore the battle speed.
Routine BattleCycle::SufferStatesBeforeAttack(UnitRef attacker) {
  if (attacker->condition.IsDead) {
    attacker->PopupDeath();
    co_await Seconds(0.7f);
    attacker->Damage(DamageData::Plain(attacker->MaxHp(), Source::SuddenDeath));
    co_await Seconds(1);
    // Having outlived the blow, the unit goes on to the other states.
    if (!attacker->isAlive) co_return;
  }
  if (attacker->condition.HasUnitState<ContinueRecoveryUnitState>()) {
    const float share = Percent(*attacker, Param::ContinueRecovery) + Percent(*attacker, Param::Recovery) * 0.01f;
    attacker->Recovery(CeilToInt(share * static_cast<float>(attacker->MaxHp())));
    co_await Seconds(0.5f);
  }
  if (const float percent = attacker->condition.GetStateDamageRatio(); percent > 0) {
    // Rounded up, so that even a small percentage costs at least 1: 5 percent of 1010 is 50.5 and
    // becomes 51.
    attacker->Damage(
        DamageData::Plain(CeilToInt(percent / 100 * static_cast<float>(attacker->MaxHp())), Source::StateDamage));
    co_await Seconds(1);
  }
}

void BattleCycle::PostAttack(const UnitRef& attackUnit, const Shared<UnitList>& deadUnitList, AfterAttack afterAction) {
  host.StartRoutine(postAttack(attackUnit, deadUnitList, std::move(afterAction)));
}

Routine BattleCycle::postAttack(UnitRef attackUnit, Shared<UnitList> deadUnitList, AfterAttack afterAction) {
  // Collected before the additional damage, so that a unit which that damage fells still reflects
  // its share.
  const auto reflection = TakeReflections(ground.AllUnits(false), *attackUnit);
  const bool dealtMore = DealAdditionalDamage(*attackUnit, *deadUnitList);
  // Must stand between its neighbours: the additional damage may have added to the dead, and the
  // treatment takes the revived off the list, though they too count as beaten.
  const std::optional<int> heal = TakeHealAfterAttack(*attackUnit, seq::Size(*deadUnitList));
  const bool isDecided = !deadUnitList->empty() && TreatmentAfterDeath(deadUnitList);
  // Comes after the treatment but before the reflection, so the healed points can help the
  // attacker to survive it. It is given even when the battle is decided.
  if (heal) attackUnit->Recovery(*heal);
  if (isDecided) co_return;

  const bool isReflected = reflection->point >= 1;
  // A fallen attacker does not end the chain by itself; only a decided battle does. FollowUp then
  // finds no counter-attack but may still find an additional one.
  if (isReflected && !SufferReflection(*attackUnit, reflection) &&
      TreatmentAfterDeath(MakeShared<UnitList>(1, attackUnit)))
    co_return;
  if (isReflected || dealtMore || heal) co_await Seconds(BattleSeconds(1));
  co_await FollowUp(attackUnit, deadUnitList, afterAction);
}

// Answers whether any unit was marked, even if the calculator gave no blow. The mark goes in
// either case, so it works for one attack only.
bool BattleCycle::DealAdditionalDamage(GeneralUnitController& attacker, UnitList& deadUnits) {
  const UnitList receivers = UnitsWhere(ground.AllUnits(true), [&](const UnitRef& unit) {
    return unit->AdditionalDamageOrigin && AreOpponents(*unit, attacker);
  });
  for (const UnitRef& receiver : receivers) {
    if (const auto blow = ground.damageCalculator->CalcAdditionalDamage(attacker, *receiver)) {
      EffectSignals::OnHit.Dispatch(attacker.Attribute(), receiver->HitPosition(), false);
      if (!receiver->Damage(blow)) AddOnce(deadUnits, receiver);
    }
    receiver->AdditionalDamageOrigin = nullptr;
  }
  return !receivers.empty();
}

// A counter-attack, or else an additional attack, continues the chain; with neither it ends.
Routine BattleCycle::FollowUp(UnitRef attackUnit, Shared<UnitList> deadUnitList, AfterAttack afterAction) {
  // The counter-attack comes first. An additional attack that is still pending waits until the
  // chain comes back here.
  const UnitRef counter = attackUnit ? TakeCounterAttacker(ground.AllUnits(true), *attackUnit) : nullptr;
  const UnitRef striker = counter ? counter : PickAdditionalAttacker(ground.AllUnits(false));
  if (!striker) {
    co_await While([this] { return hooks.IsDuringTurnWaiting(); });
    co_return afterAction(deadUnitList);
  }

  // Taking the target out uses up the additional attack; otherwise the striker would be picked
  // again.
  const UnitRef target = counter ? attackUnit : std::exchange(striker->AdditionalAttackTarget, nullptr);
  const auto hit = ground.damageCalculator->CalcDamageForNormalAttack(*striker, *target);
  // Set before the attack begins, so that the hit carries its own source instead of that of a
  // normal attack.
  hit->sourceType = counter ? Source::CounterAttack : Source::AdditionalAttack;
  if (counter) {
    striker->PopupCounter();
  } else {
    striker->PopupAdditionalAttack();
  }
  co_await Seconds(BattleSeconds(1));
  NormalAttackAction::BeginNormalAttack(*striker, target, hit,
                                        host.Guard([this, striker, afterAction](const Shared<UnitList>& killed) {
                                          // The striker is now the attacker, so its blow can be
                                          // reflected or countered in turn. If A strikes and B
                                          // counters, this runs for B. The list that finally
                                          // reaches afterAction is that of the last blow; the
                                          // earlier dead have been treated already.
                                          PostAttack(striker, killed, afterAction);
                                        }));
}

void BattleCycle::NormalAttackEnd(const Shared<UnitList>& deadUnitList) {
  const auto turns = AttackUnitTurnManager::Instance();
  // The unit whose turn it is, which need not be the one that struck last in the chain.
  const UnitRef unit = seq::FirstOrDefault(turns->turnUnitList);
  if (unit && unit->isAlive && !Holds(*deadUnitList, unit)) {
    unit->condition.PassingTurn(1);
    unit->Idle();
  }
  // Removes the front unit, so its states have to be counted down before this.
  turns->FinishCurrentTurn();
  hooks.GotoNextAttack(false);
}

bool BattleCycle::TreatmentAfterDeath(const Shared<UnitList>& deadUnitList) {
  // Comes before the revival, because a revived unit registers itself again and would be taken off
  // the list here.
  AttackUnitTurnManager::Instance()->RemoveAttackUnit(*deadUnitList);
  *deadUnitList = UnitsWhere(*deadUnitList, [this](const UnitRef& unit) { return !TreatDeadUnit(unit); });
  effects.AllUnitRefresh(false);

  const bool alliesFightOn = ground.AllyUnitManager->CanContinueBattle();
  const UnitRef leader = ground.AllyUnitManager->GetUnit(0, false);
  for (const UnitRef& unit : *deadUnitList) {
    if (alliesFightOn || unit != leader) UnitLines::OnLastWordsDue.Dispatch(*unit);  // the leader has the last word
  }
  // Only those who stayed dead are passed on to the decision.
  return outcome.Decide(*deadUnitList);
}

// True when a revival state brought the unit back.
bool BattleCycle::TreatDeadUnit(const UnitRef& unit) {
  // Notes each id once, and also that of a unit which is revived right after.
  if (unit->IsPlayer() && !seq::Contains(ground.deathHistoryUnitIdList, unit->unitData->id))
    ground.deathHistoryUnitIdList.push_back(unit->unitData->id);
  unit->DoCounterAttack = false;
  unit->AdditionalAttackTarget = nullptr;
  unit->ReflectDamage = nullptr;
  const bool isRevived = unit->RevivalUnitStateWork();
  if (isRevived) effects.ReloadSpecialAbilityEffect(unit);
  // Done for the revived as well, so their passive effects can be loaded again only after this.
  effects.RemovePassiveEffectByUnit(unit);
  if (!isRevived) return false;
  hooks.ReloadPassiveEffect(unit, true);
  if (unit->IsPlayer()) ground.skillManager->ActivateSkillPanel(unit);
  return true;
}

}  // namespace Lumo
