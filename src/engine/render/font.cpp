#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/engine_log.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/render/device.h"
#include "engine/render/frame_phases.h"
#include "engine/render/geometry.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/surface.h"
#include "engine/routine/workers.h"

namespace Lumo::Font {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
constexpr int kMeasuringSize = 256;
// A megabyte a page on the device, of which a window sends only the rows that hold glyphs when it is first drawn, and
// a new shelf's rows as it fills. The letters of one text on two pages still go to the driver as two draws, since a
// letter joins the draw of its page's letters that it overlaps nothing after. Pages of 1024 put a party screen's texts
// on a few pages rather than a dozen, but with them a frame of a chapter's list of stages on the road took 30 to 43 ms,
// in uploads and in drawing glyphs, where it took 11 at most with these.
constexpr int kAtlasPageSize = 512;
constexpr int kMostAtlasPages = 24;
// The texels that glyphs drawn on the workers add to the pages in one frame, a page that they open counted whole, which
// is sent to the device at once: the letters of a banner, each a few hundred texels a side, would otherwise open and
// send several pages in the frame that first shows them.
constexpr int64_t kArrivingTexelsPerFrame = int64_t{kAtlasPageSize} * kAtlasPageSize;
// The typeface gives these the whole width of a digit and draws them at its left edge, so that "899,760" reads as
// two numbers. They take their ink and this margin on each side instead, about the side bearing of a digit.
constexpr std::u32string_view kNarrow = U",.";
constexpr float kNarrowMargin = 0.05f;

// One FreeType library serves every face, and it opens and closes them one at a time.
std::mutex& FacesLock() {
  static std::mutex lock;
  return lock;
}

// The typeface's file, read once for every face: a face reading it from the disk would seek and read for each glyph.
const std::string* TypefaceFile() {
  static const std::optional<std::string> file = ReadFile(kFontFile);
  return file ? &*file : nullptr;
}

TTF_Font* Open() {
  const std::lock_guard lock(FacesLock());
  const std::string* file = TypefaceFile();
  TTF_Font* font =
      file && TTF_Init() == 0
          ? TTF_OpenFontRW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1, kMeasuringSize)
          : nullptr;
  if (!font) throw std::runtime_error("The font is missing: install fonts-motoya-l-maruberi");
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

// Each thread that draws glyphs has a face of its own, since a face draws one glyph at a time.
class Face {
 public:
  Face() : font(Open()) {}
  ~Face() {
    const std::lock_guard lock(FacesLock());
    TTF_CloseFont(font);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  static Face& OfThisThread() {
    thread_local Face face;
    return face;
  }

  // Each change of size or outline empties the face's caches, so it is made only when one of them changes.
  TTF_Font* AtSize(int pixelSize, int outline) {
    if (const std::pair wanted{pixelSize, outline}; wanted != size) {
      size = wanted;
      TTF_SetFontSize(font, pixelSize);
      TTF_SetFontOutline(font, outline);
    }
    return font;
  }

 private:
  TTF_Font* font;
  std::pair<int, int> size{kMeasuringSize, 0};
};

// The typeface has the yen sign in full width only.
char32_t InTypeface(char32_t letter) { return letter == U'¥' ? U'￥' : letter; }

bool IsNarrow(char32_t letter) { return kNarrow.find(letter) != kNarrow.npos; }

bool IsBlank(char32_t letter) { return letter <= U' ' || letter == U'　'; }

uint64_t KeyOf(const GlyphKey& glyph) { return uint64_t{glyph.letter} << 32 | glyph.pixelSize << 16 | glyph.outline; }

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

// On any thread. Nothing when the typeface cannot draw the letter.
std::optional<Bitmap> Draw(const GlyphKey& glyph) {
  TTF_Font* font = Face::OfThisThread().AtSize(glyph.pixelSize, glyph.outline);
  // The typeface reaches below the descent it declares, where a single line would be cut off.
  const std::string twoLines = str::FromCodePoints(std::u32string(1, InTypeface(glyph.letter))) + "\n ";
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, twoLines.c_str(), {255, 255, 255, 255}, 0);
  if (!surface) return std::nullopt;
  Bitmap bitmap = ToBitmap(surface);
  bitmap.height = glyph.pixelSize + glyph.pixelSize / 7 + 2 * glyph.outline;
  bitmap.pixels.resize(PixelBytes(bitmap.width, bitmap.height));
  return bitmap;
}

// The glyphs drawn so far, on the pages of an atlas. When the pages are full, the one drawn from longest ago is
// emptied, and its glyphs are drawn again if they are wanted again.
class GlyphCache {
 public:
  const Shared<Sprite>* Find(const GlyphKey& glyph) {
    const auto found = byKey.find(KeyOf(glyph));
    if (found == byKey.end()) return nullptr;
    if (found->second.page >= 0) atlas.Touch(found->second.page);
    return &found->second.sprite;
  }

  bool Contains(const GlyphKey& glyph) const { return byKey.contains(KeyOf(glyph)); }

  // Glyphs that a worker draws for texts that wait for them, taken in once it is done.
  struct Batch {
    std::vector<GlyphKey> glyphs;
    std::vector<std::optional<Bitmap>> drawn;
    std::atomic<bool> isDone = false;
    size_t taken = 0;  // of its glyphs, into the cache
  };

  bool IsComing(const GlyphKey& glyph) const { return coming.contains(KeyOf(glyph)); }
  void Expect(const std::shared_ptr<Batch>& batch) {
    for (const GlyphKey& glyph : batch->glyphs) coming.insert(KeyOf(glyph));
    batches.push_back(batch);
  }

  // The glyphs that have arrived, in the order they were asked for, while the frame's share lasts; at least one.
  void TakeArrived() {
    int64_t texels = 0;
    for (const std::shared_ptr<Batch>& batch : batches) {
      for (; batch->isDone && batch->taken < batch->glyphs.size() && texels < kArrivingTexelsPerFrame; ++batch->taken) {
        const GlyphKey& glyph = batch->glyphs[batch->taken];
        const std::optional<Bitmap>& drawn = batch->drawn[batch->taken];
        coming.erase(KeyOf(glyph));
        if (Contains(glyph)) continue;
        const int pages = atlas.PageCount();
        std::optional<int> emptied;
        const Shared<Sprite>& sprite = Add(glyph, drawn, &emptied);
        texels += drawn ? int64_t{drawn->width} * drawn->height : 0;
        if (sprite && (emptied || atlas.PageCount() > pages)) {
          texels += int64_t{kAtlasPageSize} * kAtlasPageSize;
          Device::Get().Ready(*sprite->texture);
        }
      }
    }
    std::erase_if(batches, [](const auto& batch) { return batch->taken == batch->glyphs.size(); });
  }

  // Nothing stands for a letter that the typeface cannot draw.
  // `emptied`, if given, is the page that was emptied for it.
  const Shared<Sprite>& Add(const GlyphKey& glyph, const std::optional<Bitmap>& drawn,
                            std::optional<int>* emptiedPage = nullptr) {
    Entry entry;
    std::optional<int> emptied;
    if (drawn) {
      std::optional<GlyphAtlas::Placed> placed = atlas.Add(*drawn, emptied);
      entry = placed ? Entry{placed->sprite, placed->page} : Entry{Sprite::Of(Texture::FromBitmap(*drawn))};
      // A narrow letter is only its ink.
      if (const Rect ink = IsNarrow(glyph.letter) ? InkColumns(*drawn) : Rect{}; HasArea(ink)) {
        const Vec2 corner = entry.sprite->Region().Min();
        entry.sprite->region = {corner.x + ink.x, corner.y + ink.y, ink.width, ink.height};
      }
    }
    if (emptied) std::erase_if(byKey, [&](const auto& kept) { return kept.second.page == *emptied; });
    if (emptiedPage) *emptiedPage = emptied;
    const Entry& kept = byKey[KeyOf(glyph)] = std::move(entry);
    return kept.sprite;
  }

 private:
  struct Entry {
    Shared<Sprite> sprite;
    int page = -1;  // of the atlas, if it is on one
  };

  GlyphAtlas atlas{kAtlasPageSize, kMostAtlasPages};
  std::unordered_map<uint64_t, Entry> byKey;
  std::unordered_set<uint64_t> coming;
  std::vector<std::shared_ptr<Batch>> batches;
};

GlyphCache& Glyphs() {
  static auto& glyphs = *new GlyphCache;
  return glyphs;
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
  if (IsBlank(letter)) return nullptr;
  const GlyphKey glyph{letter, pixelSize, outline};
  if (const Shared<Sprite>* found = Glyphs().Find(glyph)) return *found;
  const FramePhases::Scope drawing(FramePhases::Phase::Pictures);
  return Glyphs().Add(glyph, Draw(glyph));
}

bool IsDrawn(const GlyphKey& glyph) { return IsBlank(glyph.letter) || Glyphs().Contains(glyph); }

namespace {

// Those of the glyphs that are not in the cache, each once, and not those that a worker is drawing if `orComing`.
std::vector<GlyphKey> Missing(std::span<const GlyphKey> wanted, bool orComing) {
  std::vector<GlyphKey> missing;
  std::unordered_set<uint64_t> seen;
  for (const GlyphKey& glyph : wanted) {
    if (!IsBlank(glyph.letter) && !Glyphs().Contains(glyph) && !(orComing && Glyphs().IsComing(glyph)) &&
        seen.insert(KeyOf(glyph)).second) {
      missing.push_back(glyph);
    }
  }
  return missing;
}

}  // namespace

bool IsComing(const GlyphKey& glyph) { return Glyphs().IsComing(glyph); }

// A glyph that fails to draw on the worker is a letter left blank, as one that the typeface lacks, rather than a text
// that waits for it for ever. The batch is taken in by the main thread, which looks for it each frame, rather than
// when the worker's job reports, since a job's report is dropped when the workers stop.
void DrawLater(std::span<const GlyphKey> wanted) {
  auto batch = std::make_shared<GlyphCache::Batch>();
  batch->glyphs = Missing(wanted, true);
  if (batch->glyphs.empty()) return;
  batch->drawn.resize(batch->glyphs.size());
  Glyphs().Expect(batch);
  HoldPixelFormats();
  Workers::RunFirst([batch] {
    for (size_t index = 0; index < batch->glyphs.size(); ++index) {
      try {
        batch->drawn[index] = Draw(batch->glyphs[index]);
      } catch (const std::exception& error) {
        EngineLog::Warning(std::string("Cannot draw a letter: ") + error.what());
      }
    }
    batch->isDone = true;
  });
}

void TakeArrived() {
  const FramePhases::Scope adding(FramePhases::Phase::Pictures);
  Glyphs().TakeArrived();
}

void Prepare(const std::vector<GlyphKey>& wanted) {
  const std::vector<GlyphKey> missing = Missing(wanted, false);
  if (missing.size() < 2) return;
  const FramePhases::Scope drawing(FramePhases::Phase::Pictures);
  HoldPixelFormats();
  std::vector<std::optional<Bitmap>> drawn(missing.size());
  Workers::ForEach(missing.size(), [&](size_t index) { drawn[index] = Draw(missing[index]); });
  for (size_t index = 0; index < missing.size(); ++index) {
    Glyphs().Add(missing[index], drawn[index]);
  }
}

}  // namespace Lumo::Font
