// Holds the skill animations in a container back until the sound sheets named after them are registered.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace Lumo {

class SoundSystem : public Component {
 public:
  Ref<SceneObject> skillAnimationContainer;
  std::string itSeemsLikeSkillAnimation = "[a-zA-Z]+[0-9]+_skill_[0-9]+";

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(RegisterSheets()); }

 private:
  Routine RegisterSheets();

  std::vector<std::pair<Ref<SceneObject>, bool>> seemsLikeCutInAnimationMap;  // Each with whether it was active.
};

}  // namespace Lumo
