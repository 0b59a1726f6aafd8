#include "battle/hud/figure_spacing.h"

#include <algorithm>
#include <cmath>

#include "base/lifetime.h"
#include "battle/hud/popup_point_controller.h"
#include "engine/render/geometry.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

constexpr float kGap = 4;  // canvas units between two figures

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

void FigureSpacing::KeepClear(PopupPointController& popup) {
  std::vector<Ref<PopupPointController>>& placed = Placed().popups;
  std::vector<Rect> others;
  for (const Ref<PopupPointController>& other : placed) {
    if (!other || other.Get() == &popup) continue;
    if (const auto box = other->ShownBox()) others.push_back(*box);
  }
  if (const auto box = popup.ShownBox()) {
    if (const float aside = Aside(*box, others); aside != 0)
      popup.Object()->SetWorldPosition(popup.Object()->WorldPosition() + Vec3{aside, 0, 0});
  }
  if (std::ranges::find(placed, &popup) == placed.end()) placed.emplace_back(&popup);
}

// The nearest place in the row, to the left or the right, where the box covers none of the others: beside one of them.
float FigureSpacing::Aside(Rect box, const std::vector<Rect>& others) {
  const auto isClear = [&](float x) {
    const Rect moved = {x, box.y, box.width, box.height};
    return std::ranges::none_of(others, [&](const Rect& other) { return HasArea(Overlap(moved, other)); });
  };
  std::vector<float> places = {box.x};
  for (const Rect& other : others) places.insert(places.end(), {other.Max().x + kGap, other.x - kGap - box.width});
  std::ranges::stable_sort(places, {}, [&](float x) { return std::abs(x - box.x); });
  const auto clear = std::ranges::find_if(places, isClear);
  return clear == places.end() ? 0 : *clear - box.x;
}

}  // namespace Lumo
