// What a player would see and could tap in this frame. Points given to and by journeys count pixels from the top left
// corner, as in a screenshot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace Lumo::Drive {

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
  // before a part of one), or the end of an object's path ("/Popup/Ok", with "*" for any levels between). "#N" after
  // it picks the Nth match in drawing order; otherwise the first one that can be reached is taken. A "^" at the end
  // aims high on the target, near its upper edge.
  std::optional<Vec2> Locate(const std::string& target) const;

 private:
  struct ShownText {
    std::string text;
    SceneObject* object;
    Rect pixels;
  };

  std::optional<Vec2> Reach(SceneObject& object, Rect pixels, bool isHigh = false) const;
  std::vector<Vec2> PlacesOfPath(const std::string& pattern, bool isHigh) const;
  std::vector<Vec2> PlacesOfText(const std::string& text, bool whole, bool isHigh) const;

  std::vector<DrawItem> items;
  std::vector<ShownText> texts;
};

}  // namespace Lumo::Drive
