// What a unit does when a hit lands on it: losing and gaining HP, dying, coming back, and arming its answers.
#include "battle/data/battle_math.h"
#include "battle/data/game_speed_container.h"
#include "battle/state/random_tool.h"
#include "battle/state/unit_states.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_figures.h"
#include "battle/unit/unit_lines.h"
#include "battle/unit/unit_signals.h"
#include "engine/animation/tween.h"

namespace Lumo {
namespace {

using Source = DamageData::SourceType;
using enum ConditionValue;

constexpr Color kHitFlash = {1, 0.25f, 0.25f, 1};
constexpr char kHealEffect[] = "eff_Hit_Common01_Heal_01";
constexpr char kRevivalEffect[] = "eff_Hit_Common01_Resurrection_01";

// A hit with no attacker counts as not coming from a sub unit.
bool IsFromSubUnit(const DamageData& hit) { return hit.attackUnit && hit.attackUnit->IsSubUnit(); }

}  // namespace

bool GeneralUnitController::Damage(const Shared<DamageData>& damageData, bool isHitEffectOnly) {
  if (condition.skillInvalidSetting.IsInvalidDamage(*damageData)) damageData->point = 0;
  // An effect-only hit ends here: it takes no HP, arms no answers and wakes no sleeper.
  if (isHitEffectOnly) {
    Flash();
    damageAction();
    return isAlive;
  }

  if (!damageData->attackReactionSkillList.empty()) {
    EffectSignals::OnHitAnswered.Dispatch(damageData->attackReactionSkillList, HitPosition(), BattleSeconds(1));
  }
  const int total = damageData->GetTotalDatamePoint();
  const bool hasOwnLabel = total > 0 && damageData->sourceType == Source::SuddenDeath;
  if (!hasOwnLabel) UnitFigures::OnStruck.Dispatch(*this, damageData);
  if (total > 0) {
    Flash();
    UnitLines::OnHurt.Dispatch(*this);
    // The order matters. The HP loss decides whether the unit has died, a guts state may then undo
    // that, and isCancelDeadAction has to be set before damageAction reads it. A unit saved by
    // guts therefore flinches instead of dying.
    reflectDamage(total);
    DeathCancelUnitStateWork();
    isCancelDeadAction = condition.HasUnitState<AutoRevivalUnitState>();
    damageAction();
  }

  JudgeForCounterAttack(*damageData);
  if (condition.HasUnitState<ReflectUnitState>()) JudgeForReflect(*damageData);
  JudgeForAdditionalDamage(damageData);
  if (isAlive) AutoRecover();
  // A hit that does no damage leaves the unit asleep.
  if (isAlive && total > 0 && condition.HasUnitState<SleepUnitState>()) {
    condition.RemoveState<SleepUnitState>();
    condition.Refresh();
  }
  Reflect();
  // Also raised for a unit that an auto-revival state is about to bring back.
  if (!isAlive) UnitSignals::OnFelled.Dispatch(*this);
  return isAlive;
}

void GeneralUnitController::Flash() {
  SetTint(kHitFlash);
  Tweens::DelayedCall(0.2f, Guard([this] {
                        // A unit that has died meanwhile is left alone, so the paths that keep its
                        // figure in view set the white themselves.
                        if (isAlive) SetTint(Color::White());
                      }),
                      true);
}

void GeneralUnitController::reflectDamage(int damagePoint) {
  const int before = hp;
  // Only HP really lost is scored: 50 damage to a unit with 30 HP leaves 0 and adds 30 to
  // damageScore.
  hp = damagePoint > hp ? 0 : hp - damagePoint;
  if (hp <= 0) isAlive = false;
  damageScore += before - hp;
}

void GeneralUnitController::DeathCancelUnitStateWork() {
  const auto guts = condition.GetUnitStateList<GutsUnitState>();
  if (isAlive || guts.empty()) return;
  // Only the first guts state is used, and one is spent per death. A coefficient of 0.25 with
  // MaxHp 1002 gives 250.5, rounded up to 251.
  Guts(CeilToInt(guts.front()->RestHpCoefficient() * static_cast<float>(MaxHp())));
  condition.Consume(*guts.front());
}

void GeneralUnitController::JudgeForCounterAttack(const DamageData& damageData) {
  const Source source = damageData.sourceType;
  if (isAlive && source == Source::AdditionalDamage) return;  // the hit that it follows has decided
  // A counter cannot be answered by another counter, and a dead unit always ends with the flag
  // cleared.
  DoCounterAttack = isAlive && condition.CanCounterAttack && damageData.IsAttack() && source != Source::CounterAttack &&
                    !IsFromSubUnit(damageData) && RandomTool::JudgeInPercent(condition.CounterAttackProbably());
}

void GeneralUnitController::JudgeForReflect(const DamageData& damageData) {
  ReflectDamage = nullptr;
  if (!damageData.IsAttack() || !damageData.attackUnit || IsFromSubUnit(damageData)) return;
  // Both points are taken and zeroed together, before the invincibility check, so a hit that
  // reflects nothing cannot leave them to the next one.
  const float taken = std::max(std::exchange(ReflectDamagePoint, 0.f), 0.f);
  const float cut = std::max(std::exchange(ReflectCutDamagePoint, 0.f), 0.f);
  if (damageData.isInvincibleDamage) return;
  // With 400 taken, a reflect sum of 25 and 30 cut, the attacker gets 400 * 25 / 100 + 30 = 130.
  const float amount =
      taken * condition.GetEffectParameterSum(damageData.attackUnit->condition, ConditionParameter::Reflect, Ratio) /
          100 +
      cut;
  if (amount != 0) ReflectDamage = DamageData::Plain(CeilToInt(amount), Source::Reflect, this, damageData.effectType);
}

void GeneralUnitController::JudgeForAdditionalDamage(const Shared<DamageData>& damageData) {
  AdditionalDamageOrigin = nullptr;
  const UnitRef& attacker = damageData->attackUnit;
  if (!isAlive || !damageData->IsAttack() || damageData->isMiss || !attacker || attacker->IsSubUnit()) return;
  // These states belong to the attacker, not to the unit that was hit. The stored hit is what the
  // additional damage will follow.
  if (attacker->condition.HasUnitState<AddDmgRatioAnyUnitState>() ||
      (damageData->isCritical && attacker->condition.HasUnitState<AddDmgRatioCriticalUnitState>())) {
    AdditionalDamageOrigin = damageData;
  }
}

// At most one state heals for one hit. Blocked ones are spent on the way, and show a heal of 0 if none follows.
void GeneralUnitController::AutoRecover() {
  bool wasBlocked = false;
  for (const auto& state : condition.GetUnitStateList<AutoRecoveryUnitState>()) {
    // A state waits until HP is low enough: with an InvokeRatio of 50, 400 of 1000 HP triggers it,
    // while 600 skips it without spending it.
    if (static_cast<float>(Hp()) / static_cast<float>(MaxHp()) > state->InvokeRatio() / 100) continue;
    const float percent = condition.GetEffectParameter(ConditionParameter::Recovery, Ratio) + state->RecoveryRatio();
    // The unit's recovery bonus is added to the state's own percentage: 5 + 20 on a MaxHp of 1000
    // heals 250.
    const int point = CeilToInt(percent / 100 * static_cast<float>(MaxHp()));
    condition.Consume(*state);
    if (!condition.IsRecoveryBlocked(state->source)) return Recovery(point);
    wasBlocked = true;
  }
  if (wasBlocked) Recovery(0);
}

void GeneralUnitController::Recovery(int point) {
  if (IsSubUnit()) return;
  EffectSignals::OnSkillEffect.Dispatch(kHealEffect, HitPosition());
  // A heal never passes MaxHp: 80 points at 950 of 1000 gain 50, and 50 is the number shown. A
  // negative point counts as 0.
  const int gained = std::min(std::max(point, 0), MaxHp() - hp);
  hp += gained;
  UnitFigures::OnHealed.Dispatch(*this, gained);
  Reflect();
}

void GeneralUnitController::dead(bool asZombie) {
  isZombie = asZombie;
  // Set here as well because InstantDead arrives without any damage. The event comes last, so its
  // listeners find the unit already marked dead.
  isAlive = false;
  EffectSignals::OnStateEffectsCleared.Dispatch(*this);
  OnDeadUnit(*this);
}

void GeneralUnitController::LivingDead() {
  // The delayed white of Flash skips dead units, so the red would otherwise stay on the figure
  // while its attack plays on.
  SetTint(Color::White());
  dead(true);
}

bool GeneralUnitController::StartDisappearing() {
  // On false nothing has been started, and the caller has to hide the unit itself.
  if (!DoDisappear || !disappearAction) return false;
  UnitSignals::OnLeaving.Dispatch(*this);
  return true;
}

bool GeneralUnitController::StartLingering() {
  if (!IsLingering()) return false;
  SetTint(Color::White());
  PlayLooped("Waiting");
  UnitLines::OnLingering.Dispatch(*this);
  return true;
}

void GeneralUnitController::ReturnToLife(bool doRemoveSkillEffect) {
  isAlive = true;
  condition.IsDead = false;
  if (doRemoveSkillEffect) {
    condition.RemoveState(StateSource::SpecialAttack);
    condition.Refresh();
  }
  SetTint(Color::White());
}

void GeneralUnitController::Guts(int recoveryPoint) { Revival(recoveryPoint, false, true); }

void GeneralUnitController::Revival(int recoveryPoint, bool doRemoveSkillEffect, bool doDisplayPoint) {
  EffectSignals::OnSkillEffect.Dispatch(kRevivalEffect, HitPosition());
  ReturnToLife(doRemoveSkillEffect);
  // Follows ReturnToLife because dropping the special-attack states there can change MaxHp, and
  // the cap has to use the new value.
  hp = std::min(MaxHp(), recoveryPoint);
  if (doDisplayPoint) UnitFigures::OnHealed.Dispatch(*this, recoveryPoint);
  // A unit that is on its way out, or gone, would otherwise live on unseen and could never be beaten.
  UnitSignals::OnBack.Dispatch(*this);
  // Enemies are switched on again because their death may have deactivated them.
  if (DoDisappear || !IsPlayer()) SetActive(true);
  Idle();
  Reflect();
}

bool GeneralUnitController::RevivalUnitStateWork() {
  if (isAlive || !condition.HasUnitState<AutoRevivalUnitState>()) return false;
  const float percent = condition.GetEffectParameter(ConditionParameter::AutoRevival, Ratio);
  Revival(CeilToInt(ToDecimal(percent / 100 * static_cast<float>(MaxHp()))), true, true);
  UnitSignals::OnRevived.Dispatch(*this);
  // Removed only after its percentage has been read and the unit is back, so one death spends it.
  condition.RemoveState<AutoRevivalUnitState>();
  return true;
}

void GeneralUnitController::Summoned(float waitSeconds) {
  hp = MaxHp();
  // Drops the states that came from special attacks, which Guts lets the unit keep.
  ReturnToLife(true);
  UnitSignals::OnBack.Dispatch(*this);
  SetActive(true);
  Idle();
  if (appearAction) {
    UnitSignals::OnSummoned.Dispatch(*this, waitSeconds);
  } else {
    Reflect();
  }
}

void GeneralUnitController::SetRemainingHp(int remainingHp) {
  // A value at or above MaxHp leaves the HP as it is. Zero or less marks the unit dead without
  // raising OnDeadUnit.
  if (remainingHp < MaxHp()) hp = remainingHp;
  isAlive = hp > 0;
}

}  // namespace Lumo
