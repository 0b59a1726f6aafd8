// Shows what the camera on its object sees as a tinted negative. Without shaders the negative and the grey are all or
// nothing: each comes on from an amount of one half.
#pragma once

#include "engine/render/camera.h"

namespace Lumo {

class Negative : public Component {
 public:
  Color tint;
  float Strength = 1;
  float Grayscale = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateFrame() override;

  Ref<Graphic> filter;  // A coloured glass right in front of the camera.
};

}  // namespace Lumo
