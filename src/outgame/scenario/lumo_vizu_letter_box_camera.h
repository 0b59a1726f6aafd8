// Keeps the whole design area in its camera's view: a wider screen sees more at the sides, a taller one above and
// below.
#pragma once

#include "engine/render/camera.h"

namespace Lumo {

class LumoVizuLetterBoxCamera : public Component {
 public:
  int PixelsToUnits = 100;
  int Width = 800;
  int Height = 600;
  Vec2 padding;  // The share of the screen that is outside the design area, on each side.

  Ref<Camera> CachedCamera() const { return GetComponent<Camera>(); }
  void Refresh();
  Shared<Texture> CaptureScreen() const;

 private:
  void OnLateFrame() override { Refresh(); }
};

}  // namespace Lumo
