/*
 * Paints a sprite, or a plain area when solid is set, and tells the layout what size the sprite
 * would like. Paint takes one of three ways: a fan of triangles for a partial radial fill, nine
 * slices for a sprite with a border, or a single slice placed by fit. Slices are cropped to the
 * filled part, and their source shrinks with them so that the picture is cut and not squeezed.
 */
#include "engine/ui/ui_image.h"

#include <cmath>

#include "engine/render/geometry.h"
#include "engine/render/painter.h"

namespace Lumo {
namespace {

// A piece of the sprite (fractions from its top left corner) and where it goes.
struct Slice {
  Rect place;
  Rect source = {0, 0, 1, 1};
};

// Places count y upwards but sources count from the top, hence the difference of the upper edges.
// Keeping the lower half of a slice 100 high gives a source y of 50 / 100 = 0.5. The slice's own
// place must have an area, as its size is a divisor.
Slice Crop(const Slice& slice, Rect kept) {
  const Rect place = Overlap(slice.place, kept);
  const Vec2 scale = {slice.source.width / slice.place.width, slice.source.height / slice.place.height};
  return {place,
          {slice.source.x + (place.x - slice.place.x) * scale.x,
           slice.source.y + (slice.place.Max().y - place.Max().y) * scale.y, place.width * scale.x,
           place.height * scale.y}};
}

Rect Scaled(Vec2 size, Rect into, Fit fit) {
  if (fit == Fit::Stretch) return into;
  const float across = into.width / size.x, down = into.height / size.y;
  // A 200 by 100 sprite in a 100 by 100 rectangle has the ratios 0.5 and 1. Contain takes 0.5 and
  // gives 100 by 50. The larger ratio gives 200 by 100, which hangs over the sides until Paint
  // crops it.
  size = size * (fit == Fit::Contain ? std::min(across, down) : std::max(across, down));
  return {into.Center().x - size.x / 2, into.Center().y - size.y / 2, size.x, size.y};
}

std::vector<Slice> NineSlices(const Sprite& sprite, Rect rect) {
  const Insets& border = sprite.border;
  const Vec2 size = sprite.Size(), total = border.Total();
  // Borders shrink together when the rectangle is too small for them.
  const float k = std::min({1.f, total.x > 0 ? rect.width / total.x : 1, total.y > 0 ? rect.height / total.y : 1});
  // Borders of 20 and 20 in a width of 20 make k 0.5, so each takes 10 and the middle column is
  // empty. One k serves both axes, which keeps the corners in proportion.
  const float xs[] = {rect.x, rect.x + border.left * k, rect.Max().x - border.right * k, rect.Max().x};
  // Runs from the top down, to match the rows of vs.
  const float ys[] = {rect.Max().y, rect.Max().y - border.top * k, rect.y + border.bottom * k, rect.y};
  const float us[] = {0, border.left / size.x, 1 - border.right / size.x, 1};
  const float vs[] = {0, border.top / size.y, 1 - border.bottom / size.y, 1};
  std::vector<Slice> slices;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The source is at least one sprite pixel across. Where the borders meet in the middle of
      // the sprite, the centre would otherwise have nothing to stretch.
      slices.push_back({{xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]},
                        {us[column], vs[row], std::max(us[column + 1] - us[column], 1 / size.x),
                         std::max(vs[row + 1] - vs[row], 1 / size.y)}});
    }
  }
  return slices;
}

Rect FilledPart(Rect rect, FillFrom from, float amount) {
  const Vec2 size = rect.Size() * amount;
  switch (from) {
    case FillFrom::Left:
      return {rect.x, rect.y, size.x, rect.height};
    case FillFrom::Right:
      return {rect.Max().x - size.x, rect.y, size.x, rect.height};
    case FillFrom::Bottom:
      return {rect.x, rect.y, rect.width, size.y};
    case FillFrom::Top:
      return {rect.x, rect.Max().y - size.y, rect.width, size.y};
    case FillFrom::Radial:
      break;
  }
  // Reached by a full radial fill, which is simply the whole rectangle.
  return rect;
}

// One triangle for each eighth of the turn, each a quad with two corners alike.
void PaintRadial(Painter& painter, const Sprite* sprite, Rect rect, float amount) {
  // Gives the point on the edge of the unit square at a fraction of a turn. 0 gives (0.5, 1),
  // 0.125 the corner (1, 1) and 0.25 gives (1, 0.5).
  const auto rim = [](float turn) {
    const Vec2 ray = {std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    return Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  // The corners lie on multiples of an eighth, so no triangle cuts across one. An amount of 0.3
  // makes three triangles, the last from 0.25 to 0.3.
  for (float start = 0; start < amount; start += 0.125f) {
    const Vec2 end = rim(std::min(amount, start + 0.125f));
    painter.DrawPart(sprite, rect, {Vec2{0.5f, 0.5f}, rim(start), end, end});
  }
}

}  // namespace

void UiImage::SetSprite(Shared<Sprite> value) {
  const Vec2 before = PreferredSize(-1);
  sprite = std::move(value);
  // Sprites that ask for the same size are swapped without a new layout.
  if (PreferredSize(-1) != before) Object()->InvalidateLayout();
}

void UiImage::SetNativeSize() {
  if (!sprite) return;
  // The anchors are brought together first, since sizeDelta is the full size only when they
  // coincide.
  const Vec2 centre = (Object()->AnchorMin() + Object()->AnchorMax()) / 2;
  Object()->SetAnchors(centre, centre);
  Object()->SetSizeDelta(sprite->Size());
}

Vec2 UiImage::PreferredSize(float width) const {
  // Zero stands for no wish. Only a sprite that keeps its proportions has one.
  if (!sprite || fit != Fit::Contain || sprite->border != Insets() || !HasArea(sprite->Region())) return {};
  const Vec2 size = sprite->Size(), asked = Object()->Hints().preferred;
  // A size asked for on one axis sets the other: a 200 by 100 sprite with a width of 50 wants 50
  // by 25. If both are asked for, the width decides. Otherwise the sprite shrinks to the width on
  // offer but is not enlarged.
  if (asked.x >= 0) return size * (asked.x / size.x);
  if (asked.y >= 0) return size * (asked.y / size.y);
  return width >= 0 && width < size.x ? size * (width / size.x) : size;
}

void UiImage::Paint(Painter& painter, Rect rect) const {
  if (sprite ? !HasArea(sprite->Region()) : !solid) return;
  // A rectangle without a size shows the sprite at its own size around the pivot: 40 by 20 with a
  // centred pivot starts at (-20, -10).
  if (sprite && rect.Size() == Vec2()) {
    const Vec2 size = sprite->Size(), corner = -size * Object()->Pivot();
    rect = {corner.x, corner.y, size.x, size.y};
  }
  if (!HasArea(rect) || !(fillAmount > 0)) return;
  const bool sliced = sprite && sprite->border != Insets();
  const Rect whole = sprite && !sliced ? Scaled(sprite->Size(), rect, fit) : rect;
  if (fillFrom == FillFrom::Radial && fillAmount < 1) return PaintRadial(painter, sprite.Get(), whole, fillAmount);

  // The fill is measured on the visible part. If the sprite overhangs, half of a rectangle 100
  // wide is still 50.
  const Rect kept = FilledPart(Overlap(whole, rect), fillFrom, Clamp01(fillAmount));
  for (const Slice& uncut : sliced ? NineSlices(*sprite, rect) : std::vector<Slice>{{whole}}) {
    // Must come before Crop, which would divide by zero on an empty middle slice.
    if (!HasArea(Overlap(uncut.place, kept))) continue;
    const Slice slice = Crop(uncut, kept);
    Quad quad{.corners = Corners(slice.place), .source = slice.source};
    for (size_t i = 0; i < 4; ++i) {
      // Colours are taken by position in the whole rectangle, so the gradient runs on across the
      // slices, and a partial fill uncovers it instead of squeezing it.
      const Vec2 at = quad.corners[i] - rect.Min();
      quad.colors[i] = Bilinear(gradient, {at.x / rect.width, at.y / rect.height});
    }
    painter.Draw(sprite.Get(), quad);
  }
}

void UiImage::CopyStateFrom(const Component& original) {
  Graphic::CopyStateFrom(original);
  // The cast is unchecked, so the original must be a UiImage.
  const auto& image = static_cast<const UiImage&>(original);
  sprite = image.sprite;
  fillAmount = image.fillAmount;
}

}  // namespace Lumo
