#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "base/strings.h"
#include "engine/render/surface.h"

namespace Lumo::Font {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
constexpr int kMeasuringSize = 256;
constexpr size_t kMostGlyphs = 6000;
// The typeface gives these the whole width of a digit and draws them at its left edge, so that "899,760" reads as
// two numbers. They take their ink and this margin on each side instead, about the side bearing of a digit.
constexpr std::u32string_view kNarrow = U",.";
constexpr float kNarrowMargin = 0.05f;

TTF_Font* Open() {
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(kFontFile, kMeasuringSize) : nullptr;
  if (!font) throw std::runtime_error("The font is missing: install fonts-motoya-l-maruberi");
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

// The typeface has the yen sign in full width only.
char32_t InTypeface(char32_t letter) { return letter == U'¥' ? U'￥' : letter; }

bool IsNarrow(char32_t letter) { return kNarrow.find(letter) != kNarrow.npos; }

// The columns of the picture that hold ink, and one clear column on each side, so that the ink is in its middle.
Rect InkColumns(const Bitmap& bitmap) {
  int left = bitmap.width, right = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.pixels[(size_t{4} * y * bitmap.width) + (4 * x) + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (right < left) return {};
  const int margin = std::min({1, left, bitmap.width - 1 - right});
  return {static_cast<float>(left - margin), 0, static_cast<float>(right - left + 1 + 2 * margin),
          static_cast<float>(bitmap.height)};
}

}  // namespace

float Advance(char32_t letter) {
  static TTF_Font* font = Open();
  static std::unordered_map<char32_t, float> advances;
  const auto [entry, isNew] = advances.try_emplace(letter, 0.f);
  if (int left = 0, right = 0, pixels = 0;
      isNew && TTF_GlyphMetrics32(font, InTypeface(letter), &left, &right, nullptr, nullptr, &pixels) == 0) {
    entry->second = static_cast<float>(pixels) / kMeasuringSize;
    if (IsNarrow(letter)) {
      entry->second = std::min(entry->second, static_cast<float>(right - left) / kMeasuringSize + 2 * kNarrowMargin);
    }
  }
  return entry->second;
}

Shared<Sprite> Glyph(char32_t letter, int pixelSize, int outline) {
  static TTF_Font* font = Open();
  static auto& glyphs = *new std::unordered_map<uint64_t, Shared<Sprite>>;
  if (letter <= U' ' || letter == U'　') return nullptr;
  if (glyphs.size() > kMostGlyphs) glyphs.clear();
  const auto [entry, isNew] = glyphs.try_emplace(uint64_t{letter} << 32 | pixelSize << 16 | outline);
  if (!isNew) return entry->second;
  TTF_SetFontSize(font, pixelSize);
  TTF_SetFontOutline(font, outline);
  // The typeface reaches below the descent it declares, where a single line would be cut off.
  const std::string twoLines = str::FromCodePoints(std::u32string(1, InTypeface(letter))) + "\n ";
  if (SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, twoLines.c_str(), {255, 255, 255, 255}, 0)) {
    Bitmap bitmap = ToBitmap(surface);
    bitmap.height = pixelSize + pixelSize / 7 + 2 * outline;
    const Rect ink = IsNarrow(letter) ? InkColumns(bitmap) : Rect{};
    entry->second = Sprite::Of(Texture::FromBitmap(std::move(bitmap)));
    entry->second->region = ink;
  }
  return entry->second;
}

}  // namespace Lumo::Font
