// Keeps the damage and healing figures of neighbouring units apart. Each unit's figures spring up over it, and units
// that stand side by side, as the arena's five do while the camera zooms in on them, would run two figures into one
// number: blows of 245 and 156 reading 245156, a heal drawn across a blow. As each popup is placed over its unit in a
// frame, it steps to the nearest place in its row that the figures of those placed before it in that frame leave
// free, with a space between, no further past the screen's sides than it stood, or, where the row has no room, into a
// row just above or below another figure or a part of the HUD; where the screen has no such place, it shrinks. The
// HUD's panels stand over the field too, and a large figure or a state's label would be read across a member's HP: each
// is moved up or down, clear of the parts that it would cover.
#pragma once

#include <optional>
#include <vector>

#include "base/math.h"

namespace Lumo {

class Graphic;
class PopupPointController;
class SceneObject;

class FigureSpacing {
 public:
  // Where the camera zooms in, figures and labels grow with their units, and those of three blows side by side may find
  // no room on the screen, between the skill's name and the members' panels: one with no place shrinks until it has
  // one, down to half the size that the camera gives it.
  static constexpr float kShrinks[] = {1, 0.85f, 0.7f, 0.6f, 0.5f};

  // Moves the popup just placed clear of the others placed in this frame, and of the parts of the HUD in its row; where
  // it has no place even at its smallest, it stays where it stands, at that size.
  static void KeepClear(PopupPointController& popup, const std::vector<Rect>& hud);
  // How far a box must go sideways to stand apart from all of the others (SpaceBeside) without going further past the
  // screen's sides than it stands; 0 where it already does, none where no place in its row does.
  static std::optional<float> Aside(Rect box, const std::vector<Rect>& others, Rect screen);
  // How far a figure must go to clear the HUD's parts and the other figures: to the nearest clear place on the screen
  // aside in its row, else in a row just above or below one of the figures or parts; none where no place clears them.
  static std::optional<Vec2> Clear(Rect box, const std::vector<Rect>& hud, const std::vector<Rect>& figures,
                                   Rect screen);
  // The room that keeps a box apart from another unit's figure or label beside it, so that the two read as two.
  static float SpaceBeside(Rect box);
  // The screen, on the HUD's canvas.
  static Rect ScreenOnCanvas();

  // The places of the HUD's parts that show now, on its canvas.
  static std::vector<Rect> ShownParts(const SceneObject& hudParts);
  // Which way a box may go to clear the HUD: below the parts that stand above its middle and above those below it, or
  // all the way down or up past each part that it covers.
  enum class Way { Nearer, Down, Up };
  // How far a box must go up (above 0) or down (below 0) to clear the parts that it covers; 0 where it covers none.
  static float Upright(Rect box, const std::vector<Rect>& parts, Way way);
  // What a graphic shows through the groups above it, up to `top`.
  static float ShownAlpha(const Graphic& graphic, const SceneObject& top);

 private:
  static std::optional<float> NearestInRow(Rect box, const std::vector<Rect>& others, Rect screen);
};

}  // namespace Lumo
