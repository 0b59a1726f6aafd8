/*
 * Starts normal attacks and the single-target skills that borrow the same motions. Each Begin
 * function first arms the unit with what follows the attack, then passes an Attack record to
 * StartAction, which stores it and calls Perform. The presence of skillAction in that record
 * decides whether a landing hit triggers the skill or deals the recorded damage.
 */
#include "battle/action/normal_attack_action.h"

#include "kits/skeleton/skeleton_animation.h"

namespace Lumo {
void NormalAttackAction::StartAction(const Attack& next) {
  // The critical variant takes over the whole attack, and this action's own `attack` stays as it
  // was.
  if (next.damageData->isCritical && CriticalAction) return CriticalAction->StartAction(next);
  attack = next;
  Perform();
}

void NormalAttackAction::BeginNormalAttack(GeneralUnitController& attacker, const UnitRef& targetUnit,
                                           const Shared<DamageData>& damageData, AfterAttack afterAttack) {
  // Armed before the start, so `afterAttack` is in place however soon EndNormalAttack is called.
  attacker.ArmNormalAttack(targetUnit, damageData, std::move(afterAttack));
  attacker.normalAttackAction->StartAction({.actionUnit = &attacker,
                                            .targetUnit = targetUnit,
                                            .damageData = damageData,
                                            .afterAction = Method(&attacker, &GeneralUnitController::EndNormalAttack)});
}

void NormalAttackAction::BeginSingleTargetSkill(GeneralUnitController& user, const UnitRef& targetUnit,
                                                HitEffectKind hitEffect, bool doPlayVoice, Callback<> triggeringAction,
                                                Callback<> afterSkill, bool isMoveCamera) {
  // The skill's effects deal the real damage. This record only makes the attack look critical.
  const auto placeholder = DamageData::Plain(100, DamageData::SourceType::Dummy, &user, hitEffect);
  // Selects the critical variant and motion. `triggeringAction` must not be empty: LandHit would
  // then take this for a normal attack and pass on the placeholder's 100.
  placeholder->isCritical = true;
  user.ArmSingleTargetSkill(std::move(afterSkill));
  user.normalAttackAction->StartAction({.actionUnit = &user,
                                        .targetUnit = targetUnit,
                                        .damageData = placeholder,
                                        .afterAction = Method(&user, &GeneralUnitController::EndSingleTargetSkill),
                                        .skillAction = std::move(triggeringAction),
                                        .doPlayVoice = doPlayVoice,
                                        .isMoveCamera = isMoveCamera});
}

void NormalAttackAction::PlayAttackMotion(Callback<> onComplete) {
  // A critical attack falls back to "Attack1" when the figure has no "Attack2".
  const auto entry = Attacker().PlayOnce(IsCritical() && Attacker().HasMotion("Attack2") ? "Attack2" : "Attack1",
                                         std::move(onComplete));
  entry->onEvent.Add(Method(this, &NormalAttackAction::OnMotionEvent));
  Attacker().SetGeneralAttackEvent(*entry, EffectCharge, EffectChargeTarget);
}

void NormalAttackAction::LandHit(const HitLook& look) {
  if (attack.skillAction) {
    attack.skillAction();
  } else {
    Attacker().AttackHit(attack.targetUnit, attack.damageData, look);
  }
}

// `look` is a copy, so the caller can use its own again for the real hit. Unlike LandHit, this
// does nothing once the target is dead.
void NormalAttackAction::ShowHitOnly(HitLook look) {
  look.isHitEffectOnly = true;
  if (Target().isAlive) Attacker().AttackHit(attack.targetUnit, attack.damageData, look);
}

bool NormalAttackAction::ShowCritical() const {
  // The miss flag belongs to the latest special attack, so it counts only when a skill is running;
  // a critical normal attack after a missed skill still shows its effect. The result tells the
  // caller whether the effect was shown.
  if (!IsCritical() || (attack.skillAction && Attacker().isMissedOnLatestSpecialAttack)) return false;
  CriticalHitDisplayEffect(Attacker(), kCriticalShakeSeconds);
  return true;
}

}  // namespace Lumo
