// Fades everything that its object and those under it draw, and then destroys the object.
#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace Lumo {

class MaterialBasedFader : public Component {
 public:
  RoutineHandle StartFade(float alpha, float duration) { return StartRoutine(fadeColorAlpha(alpha, duration)); }

 protected:
  void OnCreate() override;

 private:
  struct Target {
    Ref<Graphic> graphic;
    Color collected;
  };

  Routine fadeColorAlpha(float alpha, float duration);

  std::vector<Target> targetMaterialList;
};

}  // namespace Lumo
