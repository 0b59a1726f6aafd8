/*
 * Gives skill templates their small behaviours: the name overlay, effects that appear on cue,
 * corrections for mirrored templates and helpers for preview scenes. SkillAnimationEvent calls the
 * overlay, Reverse and Follow directly, while the others act on their own first or later frames.
 * Whatever depends on mirroring asks IsMirrored, so the template's scale must be set before these
 * parts run.
 */
#include "battle/presentation/skill_template_parts.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/presentation/skill_animation_event.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "kits/skeleton/skeleton_animation.h"

namespace Lumo {

void SkillAnimationCutinController::OnCreate() {
  ani = GetComponent<Animator>();
  ani->SetEnabled(false);
  // The overlay's clip has its own animator, whose events do not pass through
  // SkillAnimationEvent::Dispatch. These three shakes are therefore forwarded by hand.
  ani->On("GabureShort",
          Guard([this](const AnimationEvent& event) { skillAnimationEvent->GabureShort(event.floatParameter); }));
  ani->On("GabureMiddle",
          Guard([this](const AnimationEvent& event) { skillAnimationEvent->GabureMiddle(event.floatParameter); }));
  ani->On("GabureLarge",
          Guard([this](const AnimationEvent& event) { skillAnimationEvent->GabureLarge(event.floatParameter); }));
}

void SkillAnimationCutinController::CutinAnimeOn() {
  ani->SetEnabled(true);
  ani->Play("CutinAnime");
}

void SkillAnimationCutinController::CutinAnimeOff() { ani->SetEnabled(false); }

void SkillEffectLoader::OnFrame() {
  // The exchange is reached only once IsEffectAppear is set. From then on the effect counts as
  // put, so a clip that sets the flag again does not create a second one.
  if (!IsEffectAppear || std::exchange(isEffectPut, true)) return;
  const auto effect = Instantiate(ui::Node(LoadEffect).Position({}), Object());
  float longest = 0;
  for (const auto& particles : effect->GetComponentsInChildren<Particles>())
    longest = std::max(longest, particles->style.duration + particles->style.life.max);
  if (longest > 0 && !IsEffectLoop) Tweens::DelayedCall(longest, effect->Guard([effect] { effect->Destroy(); }), true);
}

// Zero vectors mean that nothing is set. Scale and position are multiplied, so a second call would
// turn them back: a position of (120, 40, -5) becomes (-120, 40, 5), and then the old one again.
void SkillEffectReverseController::Reverse() {
  if (!IsMirrored(skillPrefab)) return;
  SceneObject& effect = *Object();
  if (setReverseRotate != Vec3{}) effect.SetLocalRotation(setReverseRotate);
  effect.SetLocalScale(effect.LocalScale() * Vec3{isReverseScaleX ? -1.f : 1.f, 1, isReverseScaleZ ? -1.f : 1.f});
  if (isReversePosition) effect.SetLocalPosition(effect.LocalPosition() * Vec3{-1, 1, -1});
  // Particles lie in their emitter's plane, so it is the emitter that turns.
  if (set3dStartRotation != Vec3{} && GetComponent<Particles>()) effect.SetLocalRotation(set3dStartRotation);
}

// Without a skillPrefab the default objects are shown.
void SkillEffectReverseActiveController::OnFirstFrame() {
  for (const auto& part : defaultObjects) part->SetActive(!IsMirrored(skillPrefab));
  for (const auto& part : reverseObjects) part->SetActive(IsMirrored(skillPrefab));
}

void SubSkillCameraController::Follow(const Camera& skillCamera) {
  GetComponent<Camera>()->fieldOfView = skillCamera.fieldOfView;
}

// If no child has the name, all are hidden and the canvas keeps its camera. The first child of the
// one shown must contain CameraBox/SkillCamera.
void FindSkillCamera::ChangeSkillCamera(const SceneObject& parent) {
  for (const auto& cutin : Object()->Children()) {
    cutin->SetActive(cutin->name == parent.name);
    if (cutin->IsActiveSelf())
      Object()->GetComponentInParent<Canvas>()->camera =
          cutin->Child(0)->Find("CameraBox/SkillCamera")->GetComponent<Camera>();
  }
}

void EnemySkillPrefabSettingView::OnFirstFrame() {
  for (const auto& cutin : Object()->Children()) {
    if (!cutin->name.starts_with("e") && !cutin->name.starts_with("wb")) continue;
    for (int slot = 0; slot < seq::Size(dummySkeletonDataAssets); ++slot) {
      // Slots are numbered from 1, so the first asset goes to Enemy1. Templates with fewer slots
      // are filled as far as they go.
      const auto body = cutin->Find(Format("CanStop_base/Enemy/MultiHit/Enemy{0}/Spine_Chara", slot + 1));
      if (!body) continue;
      const auto figure = body->GetOrAddComponent<SkeletonAnimation>();
      figure->Initialize(dummySkeletonDataAssets[slot]);
      figure->SetAnimation("Waiting", true);
      if (IsReverse) body->SetLocalScale(body->LocalScale() * Vec3{-1, 1, 1});
    }
  }
}

}  // namespace Lumo
