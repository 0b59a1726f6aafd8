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

constexpr float kGap = 4;  // canvas units between two boxes, at the least
// Two units' figures or labels side by side read as one number or word unless a space stands between them, as between
// two words: a share of the height of the one placed.
constexpr float kSpace = 0.3f;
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

// The others, each widened so that a place beside it leaves the space that keeps the box apart from it.
std::vector<Rect> SpacedFrom(Rect box, std::vector<Rect> others) {
  const float widening = FigureSpacing::SpaceBeside(box) - kGap;
  for (Rect& other : others) other = {other.x - widening, other.y, other.width + (2 * widening), other.height};
  return others;
}

}  // namespace

float FigureSpacing::SpaceBeside(Rect box) { return std::max(kGap, kSpace * box.height); }

void FigureSpacing::KeepClear(PopupPointController& popup, const std::vector<Rect>& hud) {
  std::vector<Ref<PopupPointController>>& placed = Placed().popups;
  std::vector<Rect> figures;
  for (const Ref<PopupPointController>& other : placed) {
    if (!other || other.Get() == &popup) continue;
    if (const auto box = other->ShownBox()) figures.push_back(*box);
  }
  SceneObject& object = *popup.Object();
  const Vec3 scale = object.LocalScale();
  for (const float shrink : kShrinks) {
    object.SetLocalScale(scale * shrink);
    const std::optional<Rect> box = popup.ShownBox();
    if (!box) break;
    if (const std::optional<Vec2> away = Clear(*box, hud, figures, ScreenOnCanvas())) {
      object.SetWorldPosition(object.WorldPosition() + Vec3::From(*away));
      break;
    }
  }
  if (std::ranges::find(placed, &popup) == placed.end()) placed.emplace_back(&popup);
}

std::optional<float> FigureSpacing::Aside(Rect box, const std::vector<Rect>& others, Rect screen) {
  const std::optional<float> x = NearestInRow(box, SpacedFrom(box, others), screen);
  if (!x) return std::nullopt;
  return *x - box.x;
}

// A figure steps aside in its row. Where the row has no room on the screen, as where the camera zooms on units that
// crowd at its edge and their figures grow with them, or where the HUD's panels and buttons fill it, it goes just
// above or below one of the other figures or parts, to the nearest such place, no further past the screen's top or
// bottom than it stood.
std::optional<Vec2> FigureSpacing::Clear(Rect box, const std::vector<Rect>& hud, const std::vector<Rect>& figures,
                                         Rect screen) {
  std::vector<Rect> others = hud;
  const std::vector<Rect> spaced = SpacedFrom(box, figures);
  others.insert(others.end(), spaced.begin(), spaced.end());
  if (const std::optional<float> x = NearestInRow(box, others, screen)) return Vec2{*x - box.x, 0};
  const auto beyondScreen = [&](Rect place) {
    return std::max(0.0f, screen.y - place.y) + std::max(0.0f, place.Max().y - screen.Max().y);
  };
  std::optional<Vec2> nearest;
  for (const Rect& other : others) {
    for (const float rise : {other.Max().y + kGap - box.y, other.y - kGap - box.Max().y}) {
      const Rect row = {box.x, box.y + rise, box.width, box.height};
      if (beyondScreen(row) > beyondScreen(box)) continue;
      const std::optional<float> x = NearestInRow(row, others, screen);
      const Vec2 away = {x.value_or(0) - box.x, rise};
      if (x && (!nearest || std::abs(away.x) + std::abs(away.y) < std::abs(nearest->x) + std::abs(nearest->y)))
        nearest = away;
    }
  }
  return nearest;
}

// The nearest place in the row, to the left or the right, where the box covers none of the others: beside one of them.
// A box stepped off the screen's side would not be read at all, so a place further past a side than the box's own is
// none; the box's own stays one, as its unit may stand at the edge or past it as the camera zooms, and so does a place
// that brings it back towards the screen.
std::optional<float> FigureSpacing::NearestInRow(Rect box, const std::vector<Rect>& others, Rect screen) {
  std::vector<Rect> inRow;
  for (const Rect& other : others) {
    if (other.y < box.Max().y && box.y < other.Max().y) inRow.push_back(other);
  }
  const auto pastSides = [&](Rect place) {
    return std::max(0.0f, screen.x - place.x) + std::max(0.0f, place.Max().x - screen.Max().x);
  };
  // A box moved beside one part that only touches another, bigger one around it would be drawn across that by a hair of
  // rounding: a place that it moves to keeps some room from all.
  constexpr float kKeep = kGap / 2;
  const auto isClear = [&](float x) {
    const float keep = x == box.x ? 0 : kKeep;
    const Rect moved = {x - keep, box.y, box.width + (2 * keep), box.height};
    const bool isInSight = pastSides({x, box.y, box.width, box.height}) <= pastSides(box);
    return isInSight && std::ranges::none_of(inRow, [&](const Rect& other) { return HasArea(Overlap(moved, other)); });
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
