// What a player would see and could tap in this frame. Points given to and by journeys count pixels from the top left
// corner, as in a screenshot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace Lumo::Drive {

// The object's path, with each view of a recycling list named "@N" after the item N (from 1) of the list that it shows
// now, where Path() names it after the view: a list of another height holds other views, and scrolled, recycles them.
std::string ItemPath(const SceneObject& object);
// Whether the end of the object's path matches `pattern` ("*" for levels between); a pattern that holds "@" is matched
// against ItemPath(), so that "/Grid/@15/*" is the 15th card of a grid at any size and scroll.
bool MatchesPath(const SceneObject& object, const std::string& pattern);

// The target of a tap anywhere, to go on: a spot where the tap meets no button, or the screen's own catcher.
inline constexpr const char* kAnywhere = "anywhere";

struct Tap {
  std::string path;
  int x = 0;
  int y = 0;
};

class Sight {
 public:
  Sight();

  // Drawn texts, back to front, those behind a popup too.
  std::vector<std::string> Texts() const;
  bool ShowsText(const std::string& piece) const;
  // Whether a drawn text at the end of the path `pattern` reads `text` whole.
  bool ShowsTextAt(const std::string& pattern, const std::string& text) const;
  std::vector<Tap> Taps() const;

  // The screen point at which a finger reaches `target`, if it can. A target is "X,Y", a visible text (a whole text
  // before a part of one), or the end of an object's path ("/Popup/Ok", with "*" for any levels between, and "@N" for
  // the view of a recycling list that shows its Nth item), or kAnywhere. "#N" after
  // it picks the Nth match in drawing order; otherwise the first one that can be reached is taken. A "^" at the end
  // aims high on the target, near its upper edge.
  std::optional<Vec2> Locate(const std::string& target) const;
  // The middle of what `target` (a visible text, or the end of a path) draws, whatever covers it: where a finger over
  // it lands, which something in front may take.
  std::optional<Vec2> Beneath(const std::string& target) const;

 private:
  struct ShownText {
    std::string text;
    SceneObject* object;
    Rect pixels;
  };

  std::optional<Vec2> FreeSpot() const;
  std::optional<Vec2> Reach(SceneObject& object, Rect pixels, bool isHigh = false) const;
  std::vector<Vec2> PlacesOfPath(const std::string& pattern, bool isHigh) const;
  std::vector<Vec2> PlacesOfText(const std::string& text, bool whole, bool isHigh) const;

  std::vector<DrawItem> items;
  std::vector<ShownText> texts;
};

}  // namespace Lumo::Drive
