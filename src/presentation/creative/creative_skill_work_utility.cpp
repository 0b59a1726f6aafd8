/*
 * Finds the skill animation's camera and switches off its direct children whose names start with
 * Cinema_bar, or does nothing without that camera.
 */
#include "presentation/creative/creative_skill_work_utility.h"

#include "battle/presentation/skill_animation_event.h"

namespace Lumo {

void CreativeSkillWorkUtility::OnFirstFrame() {
  if (isHideCinemabar) StartRoutine(HideCinemaBars());
}

Routine CreativeSkillWorkUtility::HideCinemaBars() {
  // The search follows the wait, so an animation added meanwhile is found.
  co_await Seconds(1);
  const auto animation = Object()->GetComponentInChildren<SkillAnimationEvent>();
  const Ref<SceneObject> camera = animation ? animation->Object()->Find("CameraBox/SkillCamera") : nullptr;
  if (!camera) co_return;
  for (const Ref<SceneObject>& child : camera->Children()) {
    if (child->name.starts_with("Cinema_bar")) child->SetActive(false);
  }
}

}  // namespace Lumo
