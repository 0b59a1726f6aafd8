/*
 * Drives a card character's figure through idling, damage, death and victory. damageAction plays
 * the reaction to a hit and then returns to Idle or goes on to Dead, and whether the condition
 * lets the unit act picks its idle motion. Dead and InstantDead differ in what they show, but both
 * finish in dead(false).
 */
#include "battle/unit/ally_unit_controller.h"

#include "base/random.h"
#include "battle/data/game_speed_container.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/unit_attachments.h"
#include "battle/unit/unit_lines.h"
#include "engine/animation/tween.h"

namespace Lumo {

void AllyUnitController::SetUnitData(const Shared<UnitData>& record, const Ref<BattleManager>& battle) {
  GeneralUnitController::SetUnitData(record, battle);
  ShowSuperEvolutionEffect(true);
}

void AllyUnitController::SetUnitData(const Shared<UnitData>& record, bool reverse, const Ref<BattleManager>& battle) {
  // Set ahead of the set-up, so that IsPlayer already answers false for a mirrored unit while it
  // runs.
  isReverse = reverse;
  SetUnitData(record, battle);
  if (reverse) Object()->SetLocalScale({-1, 1, 1});
}

void AllyUnitController::Idle() {
  if (!PlayAbnormalityMotionIfCannotAction()) GeneralUnitController::Idle();
}

bool AllyUnitController::PlayAbnormalityMotionIfCannotAction() {
  return !condition.CanAction && PlayLooped("Abnormality");
}

void AllyUnitController::damageAction() {
  // Evaluated anew at each use, so a death that is cancelled while the damage motion plays does
  // not go on to Dead.
  const auto isFalling = [this] { return !isAlive && !isCancelDeadAction; };
  if (CurrentMotion().starts_with("Attack")) {
    if (isFalling()) LivingDead();
    return;
  }
  PlayOnce("Damage", Guard([this, isFalling] {
             if (isAlive) Idle();
             if (isFalling()) Dead(true);
           }));
  if (!isAlive) ShakeFigure(BattleSeconds(0.5f));
}

void AllyUnitController::Dead(bool doSpeak) {
  // Comes before the lingering check, so the states from this source go whichever way the death
  // continues.
  condition.RemoveState(StateSource::MusicSwitch);
  if (!StartLingering()) {
    SetTint(Color::White());
    UnitLines::OnLastWords.Dispatch(*this, doSpeak);
    if (!StartDisappearing()) LieDown();
  }
  dead(false);
}

void AllyUnitController::InstantDead() {
  // Without a Death motion there is no pose to lie in, so the figure is hidden instead.
  if (DoDisappear || !HasMotion("Death")) {
    SetActive(false);
  } else {
    LieDown();
  }
  dead(false);
}

void AllyUnitController::LieDown() {
  PlayLooped("Death");
  SetTint(Color::Gray());
}

void AllyUnitController::ShowSuperEvolutionEffect(bool doShow) {
  if (!AsAllyData() || !AsAllyData()->isSuperEvolution) return;
  if (const auto attachment = Object()->GetComponentInChildren<SuperEvolutionEffectAttachment>(true))
    attachment->SetEffectsActive(doShow);
}

void AllyUnitController::VictoryMotion() {
  SetTint(Color::White());
  EffectSignals::OnStateEffectsCleared.Dispatch(*this);
  if (!HasMotion("Victory")) return;
  PlayOnce("Victory", Guard([this] {
             PlayLooped("Waiting");
             const float later = Random::Host().Range(0.f, 1.f);
             const float sooner = Random::Host().Range(0.f, 1.f);
             // The delay lies between 0 and 2 and tends towards 1: later at 0.75 and sooner at
             // 0.25 give 1.5. Each round schedules the next, so the tint and the clearing of
             // effects are repeated too.
             Tweens::DelayedCall(later + 1 - sooner, Method(this, &AllyUnitController::VictoryMotion), true);
           }));
}

}  // namespace Lumo
