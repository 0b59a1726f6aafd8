/*
 * Switches off matching children at creation, before their first frame, then registers the sheets
 * one after another and gives each child back its former state.
 */
#include "presentation/creative/sound_system.h"

#include "base/text_pattern.h"
#include "presentation/creative/sound_cue_point.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

void SoundSystem::OnCreate() {
  if (!skillAnimationContainer) return;
  const TextPattern pattern(itSeemsLikeSkillAnimation);
  for (const Ref<SceneObject>& child : skillAnimationContainer->Children()) {
    // With the default pattern "abc12_skill_3" is held back, while "abc_skill_3", without digits
    // before "_skill_", is left alone.
    if (child->name.empty() || !pattern.Search(child->name)) continue;
    seemsLikeCutInAnimationMap.emplace_back(child, child->IsActiveSelf());
    child->SetActive(false);
  }
}

Routine SoundSystem::RegisterSheets() {
  co_await Until(&IsSoundManagerReady);
  co_await MdwSoundMng::Instance()->RegistCueSheetSeCo("battle_common");
  for (const auto& [animation, wasActive] : seemsLikeCutInAnimationMap) {
    if (animation) co_await MdwSoundMng::Instance()->RegistCueSheetCo(animation->name);
  }
  // A second pass, so that no animation starts before all the sheets have been awaited. A child
  // may have gone during the waits.
  for (const auto& [animation, wasActive] : seemsLikeCutInAnimationMap) {
    if (animation) animation->SetActive(wasActive);
  }
}

}  // namespace Lumo
