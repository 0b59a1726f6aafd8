#include "engine/ui/ui_text.h"

#include <cmath>
#include <span>
#include <vector>

#include "base/strings.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/scene/host.h"
#include "engine/ui/text_layout.h"

namespace Lumo {
namespace {

constexpr float kSmallestScale = 0.5f;
constexpr float kShrinkStep = 0.05f;

constexpr int kSmallestStep = 64;
constexpr int kStep = 8;
constexpr int kLargestGlyph = 256;

// Large sizes go in steps, so that a growing text does not fill the glyph cache.
int GlyphSize(float pixels) {
  const int size = Clamp(RoundToInt(pixels), 4, kLargestGlyph);
  return size <= kSmallestStep ? size : size / kStep * kStep;
}

// The glyph of `pixels` that shows a letter of `size` units, and the units of one of its texels.
std::pair<Font::GlyphKey, float> GlyphAt(int pixels, float perUnit, const Letter& letter, float size, float outline) {
  const float unitsPerTexel = std::abs(pixels - size * perUnit) <= 0.5f ? 1 / perUnit : size / pixels;
  const int rim = outline > 0 ? Clamp(RoundToInt(outline / unitsPerTexel), 1, 32) : 0;
  return {{letter.code, pixels, rim}, unitsPerTexel};
}

// The glyph sizes next to a size, above and below it.
int LargerSize(int pixels) { return pixels < kSmallestStep ? pixels + 1 : (pixels / kStep + 1) * kStep; }
int SmallerSize(int pixels) { return pixels <= kSmallestStep ? pixels - 1 : pixels - kStep; }

// The glyph that shows a letter of `size` units, and the units of one of its texels. While its text changes size, as
// a banner does when it zooms or a number when it pops up, a letter is drawn from a glyph already drawn, or on its
// way, at a size near its own, larger ones first, so that each frame of the zoom does not draw glyphs of a new size;
// once the text rests, from its own.
std::pair<Font::GlyphKey, float> GlyphOf(const Painter& painter, const Letter& letter, float size, float outline,
                                         bool isResizing) {
  constexpr float kFurthestSize = 1.5f;
  constexpr int kSmallestGlyph = 4;
  const float perUnit = painter.PixelsPerUnit();
  const int pixels = GlyphSize(size * perUnit);
  if (!isResizing) return GlyphAt(pixels, perUnit, letter, size, outline);
  const int largest = std::min(kLargestGlyph, static_cast<int>(static_cast<float>(pixels) * kFurthestSize));
  const int smallest =
      std::max(kSmallestGlyph, static_cast<int>(std::ceil(static_cast<float>(pixels) / kFurthestSize)));
  for (const auto isAtHand : {Font::IsDrawn, Font::IsComing}) {
    for (int near = LargerSize(pixels); near <= largest; near = LargerSize(near)) {
      if (auto found = GlyphAt(near, perUnit, letter, size, outline); isAtHand(found.first)) return found;
    }
    for (int near = SmallerSize(pixels); near >= smallest; near = SmallerSize(near)) {
      if (auto found = GlyphAt(near, perUnit, letter, size, outline); isAtHand(found.first)) return found;
    }
  }
  return GlyphAt(pixels, perUnit, letter, size, outline);
}

// How many of the letters are shown: all, or the first `visible` while the text is being typed out.
size_t ShownLetters(const TextLayout& layout, int visible) {
  return visible < 0 ? layout.letters.size() : std::min(static_cast<size_t>(visible), layout.letters.size());
}

// The rim of one letter must not cover the face of another, so they are drawn in two passes.
void PaintLetter(Painter& painter, const Letter& letter, Vec2 centre, float size, float outline, bool isResizing) {
  const auto [key, unitsPerTexel] = GlyphOf(painter, letter, size, outline, isResizing);
  const Shared<Sprite> glyph = Font::Glyph(key.letter, key.pixelSize, key.outline);
  if (!glyph) return;
  const Vec2 extent = glyph->Size() * unitsPerTexel;
  // The typeface has no bold weight: the letter is struck again a little to the right.
  const int strikes = letter.bold && key.pixelSize >= 16 ? 1 + std::max(1, key.pixelSize / 32) : 1;
  const Vec2 corner = painter.SnapToPixel(centre - extent / 2 + Vec2{0.01f, 0.01f});
  for (int strike = 0; strike < strikes; ++strike) {
    painter.Draw(glyph.Get(), Quad::Of({corner.x + strike * unitsPerTexel, corner.y, extent.x, extent.y}));
  }
}

}  // namespace

void UiText::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  Invalidate();
}

void UiText::SetStyle(const TextStyle& value) {
  if (std::exchange(style, value) != value) Invalidate();
}

void UiText::SetFontSize(float size) {
  if (std::exchange(style.size, size) != size) Invalidate();
}

void UiText::Invalidate() {
  fitted = natural = wrapped = nullptr;
  Object()->InvalidateLayout();
}

std::string UiText::PlainText() const {
  std::u32string codes;
  for (const Letter& letter : ReadRichText(text, style)) codes += letter.code;
  return str::FromCodePoints(codes);
}

int UiText::CharacterCount() const { return static_cast<int>(ReadRichText(text, style).size()); }

Vec2 UiText::PreferredSize(float width) const {
  if (!natural) natural = std::make_shared<TextLayout>(ReadRichText(text, style), style, -1);
  if (!style.wrap || width <= 0 || width >= natural->size.x) return natural->size;
  if (!wrapped || wrapped->room.x != width) {
    wrapped = std::make_shared<TextLayout>(natural->letters, style, width);
    wrapped->room.x = width;
  }
  return wrapped->size;
}

// An axis without a size does not hold the text in.
const TextLayout& UiText::LaidOutIn(Vec2 size) const {
  if (fitted && fitted->room == size) return *fitted;
  const std::vector<Letter> letters = ReadRichText(text, style);
  const bool wraps = style.wrap && size.x > 0;
  const float leading = style.size * std::max(0.f, style.lineSpacing - 1);
  for (float scale = 1;; scale -= kShrinkStep) {
    if (wraps || scale == 1) fitted = std::make_shared<TextLayout>(letters, style, wraps ? size.x / scale : -1);
    fitted->scale = scale;
    const bool fits = (size.x <= 0 || fitted->size.x * scale <= size.x + 0.5f) &&
                      (size.y <= 0 || (fitted->size.y - leading) * scale <= size.y + 0.5f);
    if (fits || !style.shrink || scale <= kSmallestScale + 0.001f) break;
  }
  fitted->room = size;
  return *fitted;
}

Rect UiText::InkRect() const {
  const Rect rect = Object()->LocalRect();
  const TextLayout& layout = LaidOutIn(rect.Size());
  const Vec2 size = layout.size * layout.scale, corner = rect.Min() + (rect.Size() - size) * style.align;
  return {corner.x, corner.y, size.x, size.y};
}

void UiText::Paint(Painter& painter, Rect rect) const {
  if (text.empty() || !(painter.PixelsPerUnit() > 0.01f)) return;
  const TextLayout& layout = LaidOutIn(rect.Size());
  const size_t shown = ShownLetters(layout, visibleCharacters);
  const float scale = layout.scale;
  const bool isResizing = IsResizing(painter, layout);
  for (const bool rim : {true, false}) {
    if (rim && style.outline <= 0) continue;
    float top = InkRect().Max().y;
    for (const TextLayout::Line& line : layout.lines) {
      const float height = line.fontSize * style.lineSpacing * scale;
      const float foot = top - height / 2 - line.fontSize * scale / 2;
      float x = rect.x + (rect.width - line.width * scale) * style.align.x;
      for (size_t at = line.first; at < std::min(line.end, shown); ++at) {
        const Letter& letter = layout.letters[at];
        const float size = letter.size * scale, advance = Advance(letter) * scale;
        painter.ReplaceColor(rim ? style.outlineColor : letter.color);
        PaintLetter(painter, letter, {x + advance / 2, foot + size / 2}, size, rim ? style.outline * scale : 0,
                    isResizing);
        x += advance;
      }
      top -= height;
    }
  }
}

void UiText::AddGlyphs(const Painter& painter, Rect rect, std::vector<Font::GlyphKey>& glyphs) const {
  if (text.empty() || !(painter.PixelsPerUnit() > 0.01f)) return;
  const TextLayout& layout = LaidOutIn(rect.Size());
  const bool isResizing = IsResizing(painter, layout);
  for (const Letter& letter : std::span(layout.letters).first(ShownLetters(layout, visibleCharacters))) {
    const float size = letter.size * layout.scale;
    if (style.outline > 0) {
      glyphs.push_back(GlyphOf(painter, letter, size, style.outline * layout.scale, isResizing).first);
    }
    glyphs.push_back(GlyphOf(painter, letter, size, 0, isResizing).first);
  }
}

// Whether the text is drawn at another size in this frame than in the one before. The first call of a frame decides.
bool UiText::IsResizing(const Painter& painter, const TextLayout& layout) const {
  const float pixels = painter.PixelsPerUnit() * layout.scale * style.size;
  const int64_t frame = Time::FrameCount();
  if (sizing.frame != frame) {
    sizing.before = sizing.frame == frame - 1 ? sizing.pixels : 0;
    sizing.frame = frame;
    sizing.pixels = pixels;
  }
  return sizing.before > 0 && std::abs(sizing.before - sizing.pixels) > 0.5f;
}

void UiText::CopyStateFrom(const Component& original) {
  Graphic::CopyStateFrom(original);
  SetText(static_cast<const UiText&>(original).text);
}

}  // namespace Lumo
