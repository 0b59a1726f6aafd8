#include "battle/presentation/effect_components.h"

#include <cmath>

#include "battle/core/battle_manager.h"
#include "battle/presentation/battle_effect_manager.h"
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

// What a graphic shows through the groups above it, up to `top`.
float ShownAlpha(const Graphic& graphic, const SceneObject& top) {
  float alpha = graphic.color.a;
  for (const SceneObject* object = graphic.Object(); object && alpha > 0; object = object->Parent().Get()) {
    if (const auto* group = object->FindInterface<UiGroup>()) alpha *= group->alpha;
    if (object == &top) break;
  }
  return alpha;
}

}  // namespace

void StateLabelKeeper::OnLateFrame() {
  if (CoversHud()) SetAlphaOf(*Object(), 0);
}

bool StateLabelKeeper::CoversHud() {
  if (!camera || !hudParts) {
    const auto battle = Scenes::FindComponent<BattleManager>();
    if (!battle || !battle->BattleCamera || !battle->UICanvas) return false;
    camera = battle->BattleCamera;
    hudParts = battle->UICanvas->FindDescendant("Panels");
    if (!hudParts) return false;
  }
  // The HUD's units are the screen's: the label's corners go there as the battle's camera shows them.
  const Rect world = Object()->WorldRect();
  if (!HasArea(world) || !camera->IsActiveAndEnabled()) return false;
  const float depth = Object()->WorldPosition().z;
  const Vec2 from = Screen::ToUnits(camera->WorldToScreen(Vec3::From(world.Min(), depth)).XY());
  const Vec2 to = Screen::ToUnits(camera->WorldToScreen(Vec3::From(world.Max(), depth)).XY());
  const Rect label = {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
  constexpr float kFaintest = 0.05f;
  for (const Ref<Graphic>& part : hudParts->GetComponentsInChildren<Graphic>()) {
    if (ShownAlpha(*part, *hudParts) < kFaintest) continue;
    if (HasArea(Overlap(label, part->Object()->WorldRect()))) return true;
  }
  return false;
}
namespace {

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
  if (beforePos && now != *beforePos)
    Object()->SetLocalRotation({0, 0, Degrees(now.y - beforePos->y, now.x - beforePos->x) - 90});
  beforePos = now;
}

void EffectRotateAdjust::OnFirstFrame() {
  const float x = Object()->WorldPosition().x;
  Object()->SetLocalRotation({0, baseRotate + (x < 0 ? 0 : 180) - x * onePt, 0});
}

void MagicCircleAdjust::OnFirstFrame() {
  const Vec3 away =
      Object()->WorldPosition() - BattleEffectManager::Instance()->BattleCamera->Object()->WorldPosition();
  Object()->SetLocalRotation({0, Degrees(away.x, away.z) + 30, 0});
}

void ParticleMeshScaleCurve::OnEnable() { startTime = Time::Now(); }

void ParticleMeshScaleCurve::OnFrame() {
  const float progress = (Time::Now() - startTime) / GetComponent<Particles>()->style.life.max;
  Object()->SetLocalScale({scaleX.Evaluate(progress), scaleY.Evaluate(progress), scaleZ.Evaluate(progress)});
}

}  // namespace Lumo
