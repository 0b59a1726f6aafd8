// Scrolls the scroll view it is in just far enough to show its own object whole.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class UiScroll;

class AutoScrollComponent : public Component {
 public:
  Ref<SceneObject> rectTransform;  // What to show, when it is not the own object.
  Ref<UiScroll> parentScrollRect;
  float scrollTime = 0.1f;

  void AutoScroll();
  void StartScroll(bool isHorizontal, float normalizedPos, float seconds);

 private:
  Routine Scroll(bool isHorizontal, float normalizedPos, float seconds);

  RoutineHandle scrolling;
};

}  // namespace Lumo
