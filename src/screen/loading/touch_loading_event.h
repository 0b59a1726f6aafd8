// Sits beside the animator of a battle's result animation, and holds it on a loading screen until the battle is ready
// to go on. It answers that animator's events "SetLoading" and "DeleteLoadingCondition".
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class LoadingTipsPrefab;

class TouchLoadingEvent : public Component {
 public:
  Ref<SceneObject> LoadingScreen;
  Ref<LoadingTipsPrefab> LoadingTips;
  bool IsStop = false;  // Releases the animation.

  void SetLoading();
  Routine DeleteLoadingCondition();

 protected:
  void OnCreate() override;
};

}  // namespace Lumo
