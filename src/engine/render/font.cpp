#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "base/strings.h"
#include "engine/render/surface.h"

namespace Lumo::Font {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
constexpr int kMeasuringSize = 256;
constexpr size_t kMostGlyphs = 6000;

TTF_Font* Open() {
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(kFontFile, kMeasuringSize) : nullptr;
  if (!font) throw std::runtime_error("The font is missing: install fonts-motoya-l-maruberi");
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

// The typeface has the yen sign in full width only.
char32_t InTypeface(char32_t letter) { return letter == U'¥' ? U'￥' : letter; }

}  // namespace

float Advance(char32_t letter) {
  static TTF_Font* font = Open();
  static std::unordered_map<char32_t, float> advances;
  const auto [entry, isNew] = advances.try_emplace(letter, 0.f);
  if (int pixels = 0;
      isNew && TTF_GlyphMetrics32(font, InTypeface(letter), nullptr, nullptr, nullptr, nullptr, &pixels) == 0) {
    entry->second = static_cast<float>(pixels) / kMeasuringSize;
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
    entry->second = Sprite::Of(Texture::FromBitmap(std::move(bitmap)));
  }
  return entry->second;
}

}  // namespace Lumo::Font
