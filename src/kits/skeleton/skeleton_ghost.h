// Fading afterimages of the figure on the same object, left where it has just been. Add it before the figure, so that
// they lie behind it.
#pragma once

#include <deque>

#include "kits/skeleton/skeleton_renderer.h"

namespace Lumo {

class SkeletonGhost : public Graphic {
 public:
  bool ghostingEnabled = false;
  float spawnInterval = 1.f / 30;
  float fadeSeconds = 0.25f;
  Color ghostColor = Color::Hex(0x88b8ff, 0.45f);

  int GhostCount() const { return static_cast<int>(ghosts.size()); }
  void Paint(Painter& painter, Rect rect) const override;

 private:
  struct Ghost {
    SkeletonPose pose;
    Matrix world;
    float bornAt = 0;
  };

  void OnLateFrame() override;

  std::deque<Ghost> ghosts;
};

}  // namespace Lumo
