// A component that is stepped in the frame's animation phase, for as long as it is active and enabled.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class Graphic;

class Animated : public Component {
 public:
  // Runs on real time, so that it goes on while the game is paused.
  bool ignoreTimeScale = false;

 protected:
  void OnEnable() override;
  virtual void Advance(float seconds) = 0;

 private:
  static void AdvanceAll();

  bool scheduled = false;
};

// An object's alpha is that of its group. Only a childless graphic without one fades by its own colour.
float AlphaOf(SceneObject& object);
void SetAlphaOf(SceneObject& object, float alpha);
// An object's colour is that of its graphic, or else the tint of its group.
Color& ColorOf(SceneObject& object);

}  // namespace Lumo
