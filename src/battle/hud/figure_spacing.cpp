#include "battle/hud/figure_spacing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/lifetime.h"
#include "battle/hud/popup_point_controller.h"
#include "engine/render/geometry.h"
#include "engine/render/graphic.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

constexpr float kGap = 4;           // canvas units between two figures
constexpr float kFaintest = 0.05f;  // a part of the HUD fading out covers nothing

struct PlacedThisFrame {
  int64_t frame = -1;
  std::vector<Ref<PopupPointController>> popups;
};

PlacedThisFrame& Placed() {
  static PlacedThisFrame placed;
  if (placed.frame != Time::FrameCount()) placed = {Time::FrameCount(), {}};
  return placed;
}

}  // namespace

void FigureSpacing::KeepClear(PopupPointController& popup, const std::vector<Rect>& hud) {
  std::vector<Ref<PopupPointController>>& placed = Placed().popups;
  std::vector<Rect> figures;
  for (const Ref<PopupPointController>& other : placed) {
    if (!other || other.Get() == &popup) continue;
    if (const auto box = other->ShownBox()) figures.push_back(*box);
  }
  if (const auto box = popup.ShownBox()) {
    if (const Vec2 away = Clear(*box, hud, figures, ScreenOnCanvas()); away != Vec2{})
      popup.Object()->SetWorldPosition(popup.Object()->WorldPosition() + Vec3::From(away));
  }
  if (std::ranges::find(placed, &popup) == placed.end()) placed.emplace_back(&popup);
}

// Where the screen has no room at all, a box half past its side is still read better than two run together.
float FigureSpacing::Aside(Rect box, const std::vector<Rect>& others, Rect screen) {
  std::optional<float> x = NearestInRow(box, others, screen);
  constexpr float kBeyond = 1e6f;  // any row, however far past the sides
  if (!x) x = NearestInRow(box, others, {-kBeyond, screen.y, 2 * kBeyond, screen.height});
  return x.value_or(box.x) - box.x;
}

// A figure steps aside in its row. Where the row has no room on the screen, as where the camera zooms on units that
// crowd at its edge and their figures grow with them, it goes just above or below one of the other figures, to the
// nearest such place, no further past the screen's top or bottom than it stood.
Vec2 FigureSpacing::Clear(Rect box, const std::vector<Rect>& hud, const std::vector<Rect>& figures, Rect screen) {
  std::vector<Rect> others = hud;
  others.insert(others.end(), figures.begin(), figures.end());
  if (const std::optional<float> x = NearestInRow(box, others, screen)) return {*x - box.x, 0};
  const auto beyondScreen = [&](Rect place) {
    return std::max(0.0f, screen.y - place.y) + std::max(0.0f, place.Max().y - screen.Max().y);
  };
  std::optional<Vec2> nearest;
  for (const Rect& figure : figures) {
    for (const float rise : {figure.Max().y + kGap - box.y, figure.y - kGap - box.Max().y}) {
      const Rect row = {box.x, box.y + rise, box.width, box.height};
      if (beyondScreen(row) > beyondScreen(box)) continue;
      const std::optional<float> x = NearestInRow(row, others, screen);
      const Vec2 away = {x.value_or(0) - box.x, rise};
      if (x && (!nearest || std::abs(away.x) + std::abs(away.y) < std::abs(nearest->x) + std::abs(nearest->y)))
        nearest = away;
    }
  }
  return nearest ? *nearest : Vec2{Aside(box, others, screen), 0};
}

// The nearest place in the row, to the left or the right, where the box covers none of the others: beside one of them.
// A box stepped off the screen's side would not be read at all, so a place there is none; the box's own stays one, as
// its unit may stand at the edge as the camera zooms.
std::optional<float> FigureSpacing::NearestInRow(Rect box, const std::vector<Rect>& others, Rect screen) {
  std::vector<Rect> inRow;
  for (const Rect& other : others) {
    if (other.y < box.Max().y && box.y < other.Max().y) inRow.push_back(other);
  }
  const auto isClear = [&](float x) {
    const Rect moved = {x, box.y, box.width, box.height};
    const bool isOnScreen = x == box.x || (x >= screen.x && moved.Max().x <= screen.Max().x);
    return isOnScreen && std::ranges::none_of(inRow, [&](const Rect& other) { return HasArea(Overlap(moved, other)); });
  };
  std::vector<float> places = {box.x};
  for (const Rect& other : inRow) places.insert(places.end(), {other.Max().x + kGap, other.x - kGap - box.width});
  std::ranges::stable_sort(places, {}, [&](float x) { return std::abs(x - box.x); });
  const auto clear = std::ranges::find_if(places, isClear);
  if (clear == places.end()) return std::nullopt;
  return *clear;
}

Rect FigureSpacing::ScreenOnCanvas() {
  const Vec2 size = Screen::SizeInUnits();
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

std::vector<Rect> FigureSpacing::ShownParts(const SceneObject& hudParts) {
  std::vector<Rect> parts;
  for (const Ref<Graphic>& part : hudParts.GetComponentsInChildren<Graphic>()) {
    if (ShownAlpha(*part, hudParts) >= kFaintest) parts.push_back(part->Object()->WorldRect());
  }
  return parts;
}

float FigureSpacing::Upright(Rect box, const std::vector<Rect>& parts, Way way) {
  float drop = 0, rise = 0;
  for (const Rect& part : parts) {
    if (!HasArea(Overlap(box, part))) continue;
    const bool rises = way == Way::Up || (way == Way::Nearer && part.Center().y < box.Center().y);
    if (rises) {
      rise = std::max(rise, part.Max().y - box.y);
    } else {
      drop = std::max(drop, box.Max().y - part.y);
    }
  }
  return drop > 0 ? -drop : rise;
}

float FigureSpacing::ShownAlpha(const Graphic& graphic, const SceneObject& top) {
  float alpha = graphic.color.a;
  for (const SceneObject* object = graphic.Object(); object && alpha > 0; object = object->Parent().Get()) {
    if (const auto* group = object->FindInterface<UiGroup>()) alpha *= group->alpha;
    if (object == &top) break;
  }
  return alpha;
}

}  // namespace Lumo
