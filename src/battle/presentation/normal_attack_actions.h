// The kinds of a unit's normal attack, or of its single-target skill: each directs how it is shown, plays the motion,
// moves or fires, lands the hit when the motion says "DamageSend" or its shot arrives, and hands control back
// (action/normal_attack_action.h holds what the rules see of it). They move the camera and call up the effects.
#pragma once

#include <string>
#include <vector>

#include "battle/action/normal_attack_action.h"
#include "engine/animation/curve.h"

namespace Lumo {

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
