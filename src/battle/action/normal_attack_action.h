// A unit's normal attack, or its single-target skill, as the rules see it: who strikes whom for what damage, the hit
// that lands when its presentation says so, and the hand back once it is over. How it is shown (the motion, a run up
// to the target, effects, shots, the camera) is its kind's, among the looks (presentation/normal_attack_actions.h),
// which directs it and calls down into these. A unit's template carries one kind.
#pragma once

#include "battle/unit/general_unit_controller.h"
#include "core/signal.h"

namespace Lumo {

class NormalAttackAction : public Component {
 public:
  struct Attack {
    UnitRef actionUnit;
    UnitRef targetUnit;
    Shared<DamageData> damageData;
    Callback<> afterAction;
    Callback<> skillAction;  // takes the place of the hit
    bool doPlayVoice = true;
    bool isMoveCamera = true;
  };

  void StartAction(const Attack& next);
  // The attacker's normal attack on the target, with the hit that the damage rules made; afterAttack takes the units
  // that it killed.
  static void BeginNormalAttack(GeneralUnitController& attacker, const UnitRef& targetUnit,
                                const Shared<DamageData>& damageData, AfterAttack afterAttack);
  // A special attack on one target, played as a normal attack with the skill's hit effect, whose effects take the place
  // of the hit; the attacker's own line sounds only where the skill names none.
  static void BeginSingleTargetSkill(GeneralUnitController& user, const UnitRef& targetUnit, HitEffectKind hitEffect,
                                     bool doPlayVoice, Callback<> triggeringAction, Callback<> afterSkill,
                                     bool isMoveCamera);
  // A critical hit shows: the camera shakes that long, and flashes white for the player's side, red for the other. The
  // battle's camera listens.
  static void CriticalHitDisplayEffect(const GeneralUnitController& attacker, float cameraShakeTime) {
    OnCriticalShown.Dispatch(attacker, cameraShakeTime);
  }
  static inline Signal<const GeneralUnitController&, float> OnCriticalShown;
  static constexpr float kCriticalShakeSeconds = 0.4f;

  // What the kinds show it by.
  const Attack& Current() const { return attack; }
  GeneralUnitController& Attacker() const { return *attack.actionUnit; }
  GeneralUnitController& Target() const { return *attack.targetUnit; }
  bool IsCritical() const { return attack.damageData->isCritical; }
  bool IsNormalAttack() const { return attack.damageData->sourceType == DamageData::SourceType::NormalAttack; }
  // The camera follows card characters only.
  bool MovesCamera() const { return attack.isMoveCamera && Attacker().IsAllyController(); }
  bool IsTargetLarge() const { return Target().Size() >= static_cast<int>(EnemyUnitData::Size::Large); }
  void EndAction() { attack.afterAction(); }

  Ref<NormalAttackAction> CriticalAction;  // optional: shows the critical hits in place of this one
  ui::Node EffectCharge;
  Ref<SceneObject> EffectChargeTarget;

 protected:
  using HitLook = GeneralUnitController::HitLook;

  virtual void Perform() = 0;
  virtual void OnMotionEvent(const SkeletonEvent& event) = 0;

  void PlayAttackMotion(Callback<> onComplete);
  // The real hit, or the skill's effects.
  void LandHit(const HitLook& look);
  void ShowHitOnly(HitLook look);
  // True when the hit is shown as a critical one.
  bool ShowCritical() const;

 private:
  Attack attack;
};

}  // namespace Lumo
