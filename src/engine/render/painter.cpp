/*
 * Turns sprites and plain rectangles into quads for the device. Draw drops what lies outside the
 * clip and sends wipes and dissolves through DrawEroded; all drawing ends in Submit, which maps
 * corners to pixels and to texture coordinates and multiplies the quad's colour by the ink and the
 * item's tint. A painter only refers to its item and device, so both must outlive it.
 */
#include "engine/render/painter.h"

#include <cmath>

#include "base/random.h"
#include "engine/render/bitmap_filters.h"
#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"

namespace Lumo {
namespace {

constexpr int kErosionCells = 12;
constexpr float kErosionSoftness = 0.15f;
constexpr float kFarOffScreen = 30'000;
constexpr std::array<Vec2, 4> kUnitCorners = {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};

// How much is left of a point that goes when `progress` passes `threshold`.
float Remaining(float threshold, float progress) {
  // The front travels 1.15, so that progress 0 leaves everything and progress 1 nothing, for
  // thresholds from 0 to 1. Halfway, a threshold of 0.5 gives (0.5 - 0.575) / 0.15 + 1 = 0.5.
  return Clamp01((threshold - progress * (1 + kErosionSoftness)) / kErosionSoftness + 1);
}

// A picture's own pixels carry the tone, so its tint must not apply it a second time.
Tone ToneOfTint(Tone tone) { return tone == Tone::Normal || tone == Tone::Negative ? Tone::Normal : Tone::Gray; }

// Seeded by the grid node alone, so that cells sharing a corner fade alike there and the pattern
// holds still between frames.
float Noise(int x, int y) { return Random(static_cast<uint64_t>(x * 131 + y)).Range(0.f, 1.f); }

}  // namespace

Quad Quad::Of(Rect rect, Color color) { return {.corners = Corners(rect), .colors = {color, color, color, color}}; }

Painter::Painter(Device& device, const DrawItem& item) : device(device), item(item), ink(item.graphic->color) {}

void Painter::ReplaceColor(std::optional<Color> replacement) {
  const Color own = item.graphic->color;
  // The alphas multiply: a replacement at 0.5 on a graphic at 0.5 is drawn at 0.25.
  ink = replacement ? replacement->WithAlpha(replacement->a * own.a) : own;
}

void Painter::Draw(const Sprite* sprite, Rect rect, const Matrix& local, Color color) {
  Quad quad = Quad::Of(rect, color);
  for (Vec2& corner : quad.corners) corner = local.Point(Vec3::From(corner)).XY();
  Draw(sprite, quad);
}

void Painter::DrawPart(const Sprite* sprite, Rect rect, const std::array<Vec2, 4>& fractions) {
  Quad quad = Quad::Of(rect);
  // Measured on the whole rectangle before the corners move, since the edges of a part may shrink
  // to nothing while its texels keep their size.
  const float texelScale = TexelScale(sprite, quad);
  for (size_t i = 0; i < 4; ++i) quad.corners[i] = rect.Min() + rect.Size() * fractions[i];
  Submit(sprite, quad, texelScale, fractions);
}

void Painter::Draw(const Sprite* sprite, const Quad& quad) {
  if (sprite && !sprite->texture) return;
  const Rect bounds = Bounds(quad.corners, [this](Vec2 corner) { return item.ToPixels(corner); });
  // The negated comparison also drops a quad whose size is not a number.
  if (!HasArea(Overlap(bounds, item.clip)) || !(bounds.Size().Length() < kFarOffScreen)) return;
  if (item.material && (item.material->dissolve > 0 || item.material->wipe > 0)) {
    DrawEroded(sprite, quad);
  } else {
    Submit(sprite, quad, TexelScale(sprite, quad), kUnitCorners);
  }
}

// Without shaders, wipes and dissolves are a grid of small quads whose corners fade.
void Painter::DrawEroded(const Sprite* sprite, const Quad& quad) {
  const Material& material = *item.material;
  // The wipe crosses the item's whole rectangle, so that a graphic made of several quads goes as
  // one; the quad's own bounds serve only when that rectangle has no area.
  const Rect area = HasArea(item.rect) ? item.rect : Bounds(quad.corners, [](Vec2 corner) { return corner; });
  // Dividing by the sum keeps the far corner at 1: direction (1, 1) becomes (0.5, 0.5), and 0.5 +
  // 0.25 + 0.25 = 1. The floor avoids dividing by zero.
  const Vec2 way =
      material.wipeDirection / std::max(1e-3f, std::abs(material.wipeDirection.x) + std::abs(material.wipeDirection.y));
  const float texelScale = TexelScale(sprite, quad);
  const Vec2 cellSource = quad.source.Size() / kErosionCells;
  for (int index = 0; index < kErosionCells * kErosionCells; ++index) {
    const int column = index % kErosionCells, row = index / kErosionCells;
    // Rows count up from the bottom but the source runs down from the top, so row 0 takes its
    // lowest twelfth.
    Quad cell{.source = {quad.source.x + cellSource.x * column, quad.source.Max().y - cellSource.y * (row + 1),
                         cellSource.x, cellSource.y}};
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 node = Vec2{static_cast<float>(column), static_cast<float>(row)} + kUnitCorners[i];
      cell.corners[i] = Bilinear(quad.corners, node / kErosionCells);
      const Vec2 offCentre = cell.corners[i] - area.Center();
      const float along = Clamp01(0.5f + offCentre.x / area.width * way.x + offCentre.y / area.height * way.y);
      cell.colors[i] = Bilinear(quad.colors, node / kErosionCells);
      cell.colors[i].a *=
          Remaining(along, material.wipe) * Remaining(Noise(ToInt(node.x), ToInt(node.y)), material.dissolve);
    }
    Submit(sprite, cell, texelScale, kUnitCorners);
  }
}

void Painter::Submit(const Sprite* sprite, const Quad& quad, float texelScale, const std::array<Vec2, 4>& inSource) {
  const Material material = item.material ? *item.material : Material();
  const Tone tone = material.tone != Tone::Normal ? material.tone : item.tone;
  const Rect region = sprite ? sprite->Region() : Rect();
  const Vec2 texels = sprite ? sprite->texture->Size() : Vec2{1, 1};
  std::array<Device::Vertex, 4> vertices;
  for (size_t i = 0; i < 4; ++i) {
    // The fractions count from the bottom left and the source from the top left, hence the flip:
    // corner (0, 0) of a full source reads (0, 1).
    const Vec2 inSprite = quad.source.Min() + quad.source.Size() * Vec2{inSource[i].x, 1 - inSource[i].y};
    const Vec2 texel = region.Min() + region.Size() * inSprite;
    const Color color = quad.colors[i] * ink * item.tint;
    vertices[i] = {item.ToPixels(quad.corners[i]),
                   {texel.x / texels.x, texel.y / texels.y},
                   WithTone(color, sprite ? ToneOfTint(tone) : tone)};
  }
  Texture* texture = sprite ? sprite->texture.Get() : nullptr;
  device.Draw({texture, texelScale, tone, false, material.blend}, vertices);
  // A flash is a second, additive draw over the same corners. It takes over their final alpha, so
  // that faded or eroded corners flash less.
  if (material.flash.r + material.flash.g + material.flash.b <= 0) return;
  for (Device::Vertex& vertex : vertices) vertex.color = material.flash.WithAlpha(vertex.color.a);
  device.Draw({texture, texelScale, tone, true, Blend::Additive}, vertices);
}

float Painter::TexelScale(const Sprite* sprite, const Quad& quad) const {
  // With a border, one texel counts as one local unit, so that quads of different stretch cut from
  // the sprite share one scale.
  if (!sprite || sprite->border != Insets()) return PixelsPerUnit();
  const Vec2 texels = sprite->Size() * quad.source.Size();
  const Vec2 origin = item.ToPixels(quad.corners[0]);
  // Screen pixels for each texel, along the bottom and the left edge, the larger winning: 64
  // texels across 128 pixels give 2. A mirrored source has a negative size, hence the absolute
  // values.
  return std::max((item.ToPixels(quad.corners[3]) - origin).Length() / std::abs(texels.x),
                  (item.ToPixels(quad.corners[1]) - origin).Length() / std::abs(texels.y));
}

float Painter::PixelsPerUnit() const {
  const Vec2 origin = item.ToPixels({});
  return std::max((item.ToPixels({100, 0}) - origin).Length(), (item.ToPixels({0, 100}) - origin).Length()) / 100;
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
  const Vec2 pixel = item.ToPixels(point);
  const Vec2 step = (item.ToPixels(point + Vec2{100, 100}) - pixel) / 100;
  // One diagonal probe measures both steps only while the local axes line up with the screen's, so
  // a turned or nearly flat item keeps its point. Otherwise pixel 10.3 at a step of 2 moves by
  // -0.15 units.
  if (std::abs(step.x) < 0.01f || std::abs(step.y) < 0.01f || item.world.x.y != 0) return point;
  return point + Vec2{(std::round(pixel.x) - pixel.x) / step.x, (std::round(pixel.y) - pixel.y) / step.y};
}

}  // namespace Lumo
