/*
 * Fits a placed effect to its surroundings: its turn, its place, its sound and its scale. Most of
 * the components act once, on their first frame, when the effect already has its position.
 * Projectiles are turned by SetTarget or, for FollowFlight, by their own movement each late frame,
 * and the mesh curve runs on every frame.
 */
#include "battle/presentation/effect_components.h"

#include <cmath>
#include <utility>
#include <vector>

#include "battle/core/battle_manager.h"
#include "battle/presentation/battle_effect_manager.h"
#include "battle/unit/general_unit_controller.h"
#include "engine/animation/animated.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/graphic.h"
#include "engine/render/particles.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

namespace {

// atan2 keeps the quadrant, so (1, 1) gives 45 and (1, -1) gives 135.
float Degrees(float opposite, float adjacent) { return std::atan2(opposite, adjacent) * 180 / kPi; }

}  // namespace

void BattleEffectController::OnFirstFrame() {
  const Vec3 rotation = Object()->LocalRotation();
  if (IsNotRotate) Object()->SetLocalRotation({rotation.x, 0, rotation.z});
  if (IsPutFoot && trgUnit) Object()->SetWorldPosition(trgUnit->WorldPosition());
  if (!SeName.empty() && MdwSoundMng::IsInstanced())
    MdwSoundMng::Instance()->PlaySeWithoutOverlap("battle_common", SeName);
}

// Effects are flat, so looking at the target and aiming at it come to the same.
void BattleEffectAdjustRotateController::SetTarget(const Ref<SceneObject>& target) {
  const Vec3 way = target->WorldPosition() - Object()->WorldPosition();
  if (effectType != EffectType::FollowFlight) Object()->SetLocalRotation({0, 0, Degrees(way.y, way.x)});
}

void BattleEffectAdjustRotateController::OnLateFrame() {
  if (effectType != EffectType::FollowFlight) return;
  const Vec3 now = Object()->WorldPosition();
  // The first frame has no earlier place, and a standing projectile has no direction, so both keep
  // their turn. The 90 taken off means that flight straight up gives 0.
  if (beforePos && now != *beforePos)
    Object()->SetLocalRotation({0, 0, Degrees(now.y - beforePos->y, now.x - beforePos->x) - 90});
  beforePos = now;
}

void EffectRotateAdjust::OnFirstFrame() {
  const float x = Object()->WorldPosition().x;
  // With baseRotate 0 and onePt 0.1, x -200 gives 20 and x 200 gives 160, a mirrored pair.
  Object()->SetLocalRotation({0, baseRotate + (x < 0 ? 0 : 180) - x * onePt, 0});
}

void MagicCircleAdjust::OnFirstFrame() {
  const Vec3 away =
      Object()->WorldPosition() - BattleEffectManager::Instance()->BattleCamera->Object()->WorldPosition();
  Object()->SetLocalRotation({0, Degrees(away.x, away.z) + 30, 0});
}

void ParticleMeshScaleCurve::OnEnable() { startTime = Time::Now(); }

void ParticleMeshScaleCurve::OnFrame() {
  // Half a second into a longest life of 2 s gives 0.25. OnEnable resets the start, so a reused
  // object begins its curves again.
  const float progress = (Time::Now() - startTime) / GetComponent<Particles>()->style.life.max;
  Object()->SetLocalScale({scaleX.Evaluate(progress), scaleY.Evaluate(progress), scaleZ.Evaluate(progress)});
}

}  // namespace Lumo
