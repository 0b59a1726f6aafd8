// Shows a unit's normal attack, or its single-target skill: it plays the motion, moves or fires, lands the hit when the
// motion says "DamageSend", and hands control back. A template carries one of the three kinds.
#pragma once

#include <string>
#include <vector>

#include "battle/unit/general_unit_controller.h"
#include "engine/animation/curve.h"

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
  // A camera shake, and a flash: white for the player's side, red for the other.
  static void CriticalHitDisplayEffect(const GeneralUnitController& attacker, float cameraShakeTime);

  Ref<NormalAttackAction> CriticalAction;  // optional: shows the critical hits in place of this one
  ui::Node EffectCharge;
  Ref<SceneObject> EffectChargeTarget;

 protected:
  using HitLook = GeneralUnitController::HitLook;

  virtual void Perform() = 0;
  virtual void OnMotionEvent(const SkeletonEvent& event) = 0;

  GeneralUnitController& Attacker() const { return *attack.actionUnit; }
  GeneralUnitController& Target() const { return *attack.targetUnit; }
  bool IsCritical() const { return attack.damageData->isCritical; }
  bool IsNormalAttack() const { return attack.damageData->sourceType == DamageData::SourceType::NormalAttack; }
  // The camera follows card characters only.
  bool MovesCamera() const { return attack.isMoveCamera && Attacker().IsAllyController(); }
  bool IsTargetLarge() const { return Target().Size() >= static_cast<int>(EnemyUnitData::Size::Large); }

  void playAttackVoice() const;
  void PlayAttackMotion(Callback<> onComplete);
  // The real hit, or the skill's effects.
  void LandHit(const HitLook& look);
  void ShowHitOnly(HitLook look);
  // True when the hit is shown as a critical one.
  bool ShowCritical() const;
  void EndAction() { attack.afterAction(); }

  // For the kinds that attack from where they stand.
  void StartFromPlace();
  Routine attackEndCheck(float waitTime);

  Attack attack;

 private:
  float cameraZoomPosCalc(Vec3 atkUnitPos, float baseDis, float cameraPosX, float limitPosZ) const;
};

// Runs up to the target, strikes, and runs back.
class DirectNormalAttackAction : public NormalAttackAction {
 public:
  float AttackDistance = 0;
  std::vector<ui::Node> AtkEffect;
  std::vector<Ref<SceneObject>> AtkEffectPutTrg;
  Ref<SceneObject> moveEffect;  // optional: dust while it runs

 private:
  void Perform() override;
  void OnMotionEvent(const SkeletonEvent& event) override;
  void moveForward();
  void moveBack();
  void Arrive();
  void moveEffectCtr(bool isDisp);
  Routine waitAction();

  Vec3 basePosition;
  int beforeSortingOrder = 0;
  RoutineHandle moveEffectDeleteCoroutine;
};

// Attacks from its place with effects that it calls up.
class WideNormalAttackAction : public NormalAttackAction {
 public:
  enum class AtkEffectPosType { Myself, HitTarget, HitTargetGround };

  Ref<SceneObject> EffectTransform;
  std::vector<ui::Node> EffAttacks;
  ui::Node EffMuzzleflash;
  std::vector<ui::Node> EffHits;
  AtkEffectPosType atkEffectPosType = AtkEffectPosType::Myself;

 private:
  void Perform() override;
  void OnMotionEvent(const SkeletonEvent& event) override;
  void effectCreate(const ui::Node& effect, Vec3 position);
  Vec3 AttackEffectPosition() const;
  Vec3 GetTargetGroundPosition() const;

  std::vector<Ref<SceneObject>> atkEffects;
};

// Fires a projectile for each hit.
class ShootNormalAttackAction : public NormalAttackAction {
 public:
  std::vector<Ref<SceneObject>> ShootStartTarget;
  ui::Node ShootPrefab;
  float ShootJumpPower = 0;  // the height of its arc; 0 flies straight
  Ease ShootEaseType = Ease::Linear;
  ui::Node EffMuzzleflash;
  ui::Node EffShootHit;
  std::string EffShootHitPositionObjectName;
  float BulletSpeedCoefficient = 1;

 private:
  void Perform() override;
  void OnMotionEvent(const SkeletonEvent& event) override;
  Vec3 Muzzle(int index) const;
  void shotStart(Vec3 start, bool dealsDamage);
  void OnShotArrived(bool dealsDamage);
};

}  // namespace Lumo
