#include "battle/presentation/effect_components.h"

#include <cmath>
#include <utility>
#include <vector>

#include "battle/core/battle_manager.h"
#include "battle/hud/figure_spacing.h"
#include "battle/hud/popup_point_controller.h"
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

// The labels shown in this frame so far, with the units they rise over, on the HUD's screen.
struct PlacedLabel {
  const SceneObject* unit;
  Rect place;
};

std::vector<PlacedLabel>& LabelsPlaced() {
  static int64_t frame = -1;
  static std::vector<PlacedLabel> labels;
  if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) labels.clear();
  return labels;
}

}  // namespace

void StateLabelKeeper::OnLateFrame() {
  // The rise sets the label's height in each frame, and its height only; where it does not, the height kept from the
  // last frame already holds the drop. The step aside and the size are taken anew.
  const Vec3 local = Object()->LocalPosition();
  Object()->SetLocalPosition(local - Vec3{aside, local != placed ? drop : 0, 0});
  Object()->SetLocalScale(Vec3::One());
  aside = 0;
  for (int tries = 0; tries < kMaxTries; ++tries) {
    const std::optional<float> below = DropClearOfHud();
    if (!below) break;
    drop += *below;
    Object()->SetLocalPosition(Object()->LocalPosition() - Vec3{0, *below, 0});
  }
  const bool isApart = StepAsideFromOtherLabels();
  placed = Object()->LocalPosition();
  if (!isApart || DropClearOfHud() || CoversOwnFigures()) {
    SetAlphaOf(*Object(), 0);
  } else if (const std::optional<Rect> shown = OnScreen()) {
    LabelsPlaced().push_back({unit.Get(), *shown});
  }
}

// Where the camera zooms in on units side by side, their labels grow with them and may find no room in their row: a
// label shrinks until it has one, and where it has none at half its size, it waits unseen until the others rise on.
bool StateLabelKeeper::StepAsideFromOtherLabels() {
  std::vector<Rect> others;
  for (const auto& [owner, place] : LabelsPlaced()) {
    if (owner != unit.Get()) others.push_back(place);
  }
  for (const float shrink : FigureSpacing::kShrinks) {
    Object()->SetLocalScale(Vec3::One() * shrink);
    const std::optional<Rect> label = OnScreen();
    if (!label || !HasArea(*label)) return true;
    const std::optional<float> screenAside = FigureSpacing::Aside(*label, others, FigureSpacing::ScreenOnCanvas());
    if (!screenAside) continue;
    aside = *screenAside * Object()->WorldRect().width / label->width;
    Object()->SetLocalPosition(Object()->LocalPosition() + Vec3{aside, 0, 0});
    return true;
  }
  Object()->SetLocalScale(Vec3::One());
  return false;
}

bool StateLabelKeeper::FindBattleParts() {
  if (camera && hudParts) return true;
  const auto battle = Scenes::FindComponent<BattleManager>();
  if (!battle || !battle->BattleCamera || !battle->UICanvas) return false;
  camera = battle->BattleCamera;
  hudParts = battle->UICanvas->FindDescendant("Panels");
  for (const SceneObject* object = Object(); object && !figures; object = object->Parent().Get()) {
    const auto effect = object->GetComponent<BattleEffectController>();
    const auto unit = effect && effect->trgUnit ? effect->trgUnit->GetComponent<GeneralUnitController>() : nullptr;
    if (unit && unit->popupPointController) {
      figures = unit->popupPointController->Object();
      this->unit = unit->Object();
    }
  }
  return hudParts != nullptr;
}

// The HUD's units are the screen's: the label's corners go there as the battle's camera shows them.
std::optional<Rect> StateLabelKeeper::OnScreen() {
  if (!FindBattleParts()) return std::nullopt;
  const Rect world = Object()->WorldRect();
  if (!HasArea(world) || !camera->IsActiveAndEnabled()) return std::nullopt;
  const float depth = Object()->WorldPosition().z;
  const Vec2 from = Screen::ToUnits(camera->WorldToScreen(Vec3::From(world.Min(), depth)).XY());
  const Vec2 to = Screen::ToUnits(camera->WorldToScreen(Vec3::From(world.Max(), depth)).XY());
  return Rect{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

std::optional<float> StateLabelKeeper::DropClearOfHud() {
  const std::optional<Rect> label = OnScreen();
  if (!label || !HasArea(*label)) return std::nullopt;
  // A label only ever drops, since it goes on rising once what it covers has gone.
  const float screenDrop =
      -FigureSpacing::Upright(*label, FigureSpacing::ShownParts(*hudParts), FigureSpacing::Way::Down);
  if (screenDrop <= 0) return std::nullopt;
  // Back to the battle's world, at the scale that the camera shows the label at, and a hair more so that it clears.
  constexpr float kClearance = 1;
  return (screenDrop + kClearance) * Object()->WorldRect().height / label->height;
}

// A label dropped below the skill's name may meet its own unit's figures, which that name has moved down too.
bool StateLabelKeeper::CoversOwnFigures() {
  const std::optional<Rect> label = OnScreen();
  if (!label || !figures) return false;
  for (const Ref<Graphic>& part : figures->GetComponentsInChildren<Graphic>()) {
    if (FigureSpacing::ShownAlpha(*part, *figures) > 0 && HasArea(Overlap(*label, part->Object()->WorldRect())))
      return true;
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
