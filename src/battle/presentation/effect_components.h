// Small components of effect templates, which adjust an effect once it has been placed.
#pragma once

#include <optional>
#include <string>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace Lumo {
class Camera;
}

namespace Lumo {

class BattleEffectController : public Component {
 public:
  bool IsNotRotate = false;  // never turned to face the other way
  bool IsPutFoot = false;    // moves to the feet of the unit that it is for
  Ref<SceneObject> trgUnit;
  std::string SeName;  // a cue of "battle_common"

 private:
  void OnFirstFrame() override;
};

// Points a projectile.
class BattleEffectAdjustRotateController : public Component {
 public:
  enum class EffectType { Homing, FollowFlight, AimAtTarget };

  void SetTarget(const Ref<SceneObject>& target);

  EffectType effectType = EffectType::AimAtTarget;

 private:
  void OnLateFrame() override;

  std::optional<Vec3> beforePos;
};

// Turns an effect about the vertical by how far from the middle of the field it stands.
class EffectRotateAdjust : public Component {
 public:
  float onePt = 0;
  float baseRotate = 0;

 private:
  void OnFirstFrame() override;
};

// Turns a magic circle 30 degrees away from the camera, wherever it stands.
class MagicCircleAdjust : public Component {
 private:
  void OnFirstFrame() override;
};

// Stretches a particle emitter's object along each axis over the life of its particles.
class ParticleMeshScaleCurve : public Component {
 public:
  AnimationCurve scaleX = AnimationCurve::Constant(1);
  AnimationCurve scaleY = AnimationCurve::Constant(1);
  AnimationCurve scaleZ = AnimationCurve::Constant(1);

 private:
  void OnEnable() override;
  void OnFrame() override;

  float startTime = 0;
};

}  // namespace Lumo
