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

// Keeps a state's label clear of the HUD, as the damage figures are kept clear of the skill's name. The label rises
// over its unit in the battle's world, where the camera zooming in for a skill may carry it under a name plate, a
// counter or the skill's name: there it stops, just below what it would cover, and goes on rising once that has gone.
// A label that no drop can clear, or that its unit's figures stand on, is left undrawn in that frame. Labels of units
// side by side are kept apart as their figures are: a label steps aside from those of other units drawn before it.
class StateLabelKeeper : public Component {
 private:
  static constexpr int kMaxTries = 4;  // each drop clears one row of the HUD

  void OnLateFrame() override;
  bool FindBattleParts();
  std::optional<Rect> OnScreen();  // in the HUD's units
  // How far down the label must go, in its own units, to clear the HUD it covers now; none when it covers nothing.
  std::optional<float> DropClearOfHud();
  bool CoversOwnFigures();
  // Steps aside, at a smaller size where it must, from the other units' labels placed in this frame; false where it
  // finds no place.
  bool StepAsideFromOtherLabels();

  Ref<Camera> camera;         // the battle's
  Ref<SceneObject> hudParts;  // the HUD's panels, plates and buttons
  Ref<SceneObject> figures;   // its unit's damage and healing figures
  Ref<SceneObject> unit;      // the unit it rises over
  float drop = 0;             // how far the label stands below its rise, which only grows
  float aside = 0;            // how far it stepped sideways in the last frame
  Vec3 placed;                // where it was left in the last frame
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
