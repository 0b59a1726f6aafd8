// Keeps the damage and healing figures of neighbouring units apart. Each unit's figures spring up over it, and units
// that stand side by side, as the arena's five do while the camera zooms in on them, would run two figures into one
// number: blows of 245 and 156 reading 245156, a heal drawn across a blow. As each popup is placed over its unit in a
// frame, it steps to the nearest place in its row that the figures of those placed before it in that frame leave
// free; it stays at its unit's height.
#pragma once

#include <vector>

#include "base/math.h"

namespace Lumo {

class PopupPointController;

class FigureSpacing {
 public:
  // Moves the popup just placed clear of the others placed in this frame.
  static void KeepClear(PopupPointController& popup);
  // How far a box must go sideways to clear all of the others; 0 where it already does.
  static float Aside(Rect box, const std::vector<Rect>& others);
};

}  // namespace Lumo
