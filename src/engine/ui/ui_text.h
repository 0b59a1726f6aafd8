// Draws a text in its object's rectangle, with Japanese line breaking and the tags <b>, <size=N> and <color=C>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/graphic.h"

namespace Lumo {

struct TextLayout;

// Points of a rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 TopLeft = {0, 1}, Top = {0.5f, 1}, TopRight = {1, 1};
inline constexpr Vec2 Left = {0, 0.5f}, Center = {0.5f, 0.5f}, Right = {1, 0.5f};
inline constexpr Vec2 BottomLeft = {0, 0}, Bottom = {0.5f, 0}, BottomRight = {1, 0};
}  // namespace Anchor

struct TextStyle {
  float size = 24;
  Vec2 align = Anchor::Left;
  bool bold = false;
  bool wrap = false;
  // Text that does not fit is drawn smaller, down to half its size.
  bool shrink = true;
  bool rich = true;
  float lineSpacing = 1.25f;
  float outline = 0;
  Color outlineColor = Color::Black();

  bool operator==(const TextStyle&) const = default;
};

class UiText : public Graphic {
 public:
  const std::string& Text() const { return text; }
  void SetText(std::string value);
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  void SetFontSize(float size);
  void SetOutlineColor(Color value) { style.outlineColor = value; }

  // The text as it is read: without its tags.
  std::string PlainText() const;
  // Draws only the first characters, for text that appears letter by letter. Negative: all.
  int visibleCharacters = -1;
  int CharacterCount() const;

  // The bounds of the drawn letters, in local space.
  Rect InkRect() const;

  void Paint(Painter& painter, Rect rect) const override;
  void AddGlyphs(const Painter& painter, Rect rect, std::vector<Font::GlyphKey>& glyphs) const override;
  Vec2 PreferredSize(float width) const override;

 protected:
  void CopyStateFrom(const Component& original) override;

 private:
  const TextLayout& LaidOutIn(Vec2 size) const;
  bool IsResizing(const Painter& painter, const TextLayout& layout) const;
  void Invalidate();

  std::string text;
  TextStyle style;
  mutable std::shared_ptr<TextLayout> fitted, natural, wrapped;
  // The size in pixels at which the text was drawn in the last frame that drew it, and in the frame before that.
  struct Sizing {
    int64_t frame = -1;
    float pixels = 0;
    float before = 0;  // 0 when the frame before did not draw it
  };
  mutable Sizing sizing;
};

}  // namespace Lumo
