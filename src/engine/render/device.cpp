#include "engine/render/device.h"

#include <SDL_error.h>
#include <SDL_render.h>
#include <SDL_surface.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/engine_log.h"
#include "base/error.h"
#include "engine/render/bitmap_filters.h"
#include "engine/render/draw_batches.h"
#include "engine/render/frame_phases.h"
#include "engine/render/geometry.h"
#include "engine/render/raster_cache.h"
#include "engine/routine/workers.h"
#include "engine/scene/host.h"

namespace Lumo {

// The time while it is in scope is the frame's uploading, in the frame's share and in the bench's phases.
class Device::Uploading {
 public:
  explicit Uploading(Device& device) : device(device), phase(FramePhases::Phase::Upload) {
    device.MayUploadLate();
    if (device.uploadDepth++ == 0) start = std::chrono::steady_clock::now();
  }
  ~Uploading() {
    if (--device.uploadDepth > 0) return;
    device.uploadTimeThisFrame +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  Uploading(const Uploading&) = delete;
  Uploading& operator=(const Uploading&) = delete;

 private:
  Device& device;
  const FramePhases::Scope phase;
  std::chrono::steady_clock::time_point start;
};

namespace {

constexpr float kLargestRaster = 4096;
// A texture's forms at one size: its tones, and last its silhouette.
constexpr int kFormsPerSize = 8;
// A quad's two triangles.
constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};

Uint8 ToByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); }

SDL_BlendMode ToSdl(Blend blend) {
  return blend == Blend::Additive   ? SDL_BLENDMODE_ADD
         : blend == Blend::Multiply ? SDL_BLENDMODE_MUL
                                    : SDL_BLENDMODE_BLEND;
}

int VariantOf(int sizeStep, const Device::Brush& brush) {
  return sizeStep * kFormsPerSize + (brush.silhouette ? kFormsPerSize - 1 : static_cast<int>(brush.tone));
}

// The filter that made a form of full size.
Device::Brush FilterOf(int variant) {
  const bool silhouette = variant == kFormsPerSize - 1;
  return {.tone = silhouette ? Tone::Normal : static_cast<Tone>(variant), .silhouette = silhouette};
}

// Sizes go in half octaves, so that a growing picture is not made anew in each frame.
int SizeStep(float texelScale) { return Clamp(CeilToInt(2 * std::log2(texelScale) - 0.05f), -8, 6); }

int FilterIndexOf(int variant) { return ((variant % kFormsPerSize) + kFormsPerSize) % kFormsPerSize; }
int SizeStepOf(int variant) { return (variant - FilterIndexOf(variant)) / kFormsPerSize; }

// The form on the device nearest to the one wanted: of its filter, or else of another tone, at the nearest size, the
// larger of two as near. A silhouette stands only for a silhouette.
Texture::Uploads::Form NearestForm(const Texture::Uploads& uploads, int wanted) {
  const bool isSilhouette = FilterIndexOf(wanted) == kFormsPerSize - 1;
  Texture::Uploads::Form nearest;
  int best = std::numeric_limits<int>::max();
  for (const auto& [variant, form] : uploads.byVariant) {
    const bool isSameFilter = FilterIndexOf(variant) == FilterIndexOf(wanted);
    if (!isSameFilter && (isSilhouette || FilterIndexOf(variant) == kFormsPerSize - 1)) continue;
    const int steps = SizeStepOf(variant) - SizeStepOf(wanted);
    const int distance = (isSameFilter ? 0 : 1000) + (std::abs(steps) * 2) - (steps > 0 ? 1 : 0);
    if (distance < best) {
      best = distance;
      nearest = form;
    }
  }
  return nearest;
}

Bitmap Filtered(Bitmap bitmap, const Device::Brush& brush) {
  if (brush.silhouette) {
    Whiten(bitmap);
    return bitmap;
  }
  ApplyTone(bitmap, brush.tone);
  BleedColors(bitmap);
  return bitmap;
}

// The device's own order of bytes, in place: ARGB words, which are blue, green, red and alpha in memory. Swapping
// red and blue by hand, a word at a time, takes a fifth of the instructions of SDL's general conversion, and a screen
// change makes many.
Bitmap ToNative(Bitmap bitmap) {
  static_assert(std::endian::native == std::endian::little);
  uint8_t* pixel = bitmap.pixels.data();
  for (uint8_t* end = pixel + (bitmap.pixels.size() & ~size_t{3}); pixel != end; pixel += 4) {
    uint32_t word = 0;
    std::memcpy(&word, pixel, 4);
    word = (word & 0xFF00FF00u) | ((word >> 16) & 0xFFu) | ((word & 0xFFu) << 16);
    std::memcpy(pixel, &word, 4);
  }
  return bitmap;
}

// The pixels themselves when nothing else holds them, else a copy. A texture's pixels are never made const.
Bitmap Taken(std::shared_ptr<const Bitmap> pixels) {
  if (pixels.use_count() == 1) return std::move(const_cast<Bitmap&>(*pixels));
  return *pixels;
}

// The pixels of a white texture from the alpha that it keeps.
Bitmap WhiteWithAlpha(const Bitmap& alpha) {
  Bitmap white{alpha.width, alpha.height, Bytes(alpha.pixels.size() * 4, 255)};
  for (size_t at = 0; at < alpha.pixels.size(); ++at) white.pixels[(4 * at) + 3] = alpha.pixels[at];
  return white;
}

// Sends the white pixels of those rows of that alpha to the device a band of rows at a time, through one small buffer
// rather than a whole page of pixels made for it.
void SendWhite(SDL_Texture* texture, const Bitmap& alpha, int firstRow, int endRow) {
  constexpr int kBandBytes = 256 << 10;
  const int rows = std::max(1, kBandBytes / (4 * alpha.width));
  static std::vector<uint32_t> band;
  band.resize(static_cast<size_t>(rows) * alpha.width);
  for (int top = firstRow; top < endRow; top += rows) {
    const int height = std::min(rows, endRow - top);
    const uint8_t* from = alpha.pixels.data() + (static_cast<size_t>(top) * alpha.width);
    for (size_t at = 0; at < static_cast<size_t>(height) * alpha.width; ++at) {
      band[at] = 0x00FFFFFFu | (uint32_t{from[at]} << 24);  // an ARGB word
    }
    const SDL_Rect area = {0, top, alpha.width, height};
    SDL_UpdateTexture(texture, &area, band.data(), alpha.width * 4);
  }
}

// The clear rows below a white texture's last texel that shows that a quad drawn between texels reaches.
constexpr int kClearRowsBelow = 2;

// The rows of a white texture from the top as far as its last texel that shows, and the clear rows below it: a new
// page of glyphs holds only its first few, and the rest need not be sent. The rows that its patches reached are sent
// too: a texture the device had before may still hold another picture there, which a letter's clear rows below its
// ink would show as a strip of pieces.
int RowsInUse(const Bitmap& alpha) {
  const auto last = std::find_if(alpha.pixels.rbegin(), alpha.pixels.rend(), [](uint8_t each) { return each != 0; });
  if (last == alpha.pixels.rend() || alpha.width <= 0) return 0;
  const auto index = static_cast<int>(alpha.pixels.rend() - last - 1);
  return std::min(alpha.height, (index / alpha.width) + 1 + kClearRowsBelow);
}

// Writes the alpha of `piece` into a white texture's pixels.
void PatchAlpha(Bitmap& alpha, int x, int y, const Bitmap& piece) {
  for (int row = 0; row < piece.height; ++row) {
    uint8_t* to = alpha.pixels.data() + ((static_cast<size_t>(y + row) * alpha.width) + x);
    const uint8_t* from = piece.pixels.data() + PixelBytes(piece.width, row);
    for (int column = 0; column < piece.width; ++column) to[column] = from[(4 * column) + 3];
  }
}

// The picture inside a border of that many texels on each side that repeats its edges, for a cell of a page.
Bitmap Bordered(const Bitmap& picture, int border) {
  const int width = picture.width + (2 * border), height = picture.height + (2 * border);
  Bitmap cell{width, height, Bytes(PixelBytes(width, height))};
  for (int y = 0; y < height; ++y) {
    const uint8_t* from = picture.pixels.data() + PixelBytes(picture.width, Clamp(y - border, 0, picture.height - 1));
    uint8_t* to = cell.pixels.data() + PixelBytes(width, y);
    for (int x = 0; x < border; ++x) {
      std::memcpy(to + (size_t{4} * x), from, 4);
      std::memcpy(to + (size_t{4} * (width - 1 - x)), from + PixelBytes(picture.width - 1, 1), 4);
    }
    std::memcpy(to + PixelBytes(border, 1), from, PixelBytes(picture.width, 1));
  }
  return cell;
}

// Where a point of a form, in fractions of its size, lies on its texture: on a page, within its cell's border.
SDL_FPoint OnPageAt(const Texture::Uploads::Form& form, SDL_FPoint at) {
  if (!form.slot) return at;
  constexpr int kBorder = PicturePages::kBorder;
  constexpr float kPage = TextureStore::kPageSize;
  const PicturePages::Slot& slot = *form.slot;
  const auto along = [](int start, int length, float at) {
    return (static_cast<float>(start + kBorder) + (at * static_cast<float>(length - (2 * kBorder)))) / kPage;
  };
  return {along(slot.x, slot.width, at.x), along(slot.y, slot.height, at.y)};
}

// A picture still being decoded, decoded now, for a frame drawn without a window or captured.
bool DecodedNow(Texture& texture) {
  const FramePhases::Scope decoding(FramePhases::Phase::Pictures);
  return texture.FinishDecoding();
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The software renderer multiplies a triangle's area by its texel positions in 32 bits, and crashes when that
// overflows.
bool OverflowsSoftware(const std::array<Device::Vertex, 4>& quad, SDL_Texture* texture) {
  constexpr float kLargestProduct = 4e8f;
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const Vec2 size =
      Bounds({quad[0].position, quad[1].position, quad[2].position, quad[3].position}, std::identity()).Size();
  return size.x * size.y * static_cast<float>(std::max(width, height)) > kLargestProduct;
}

// The quarter of the quad that has that corner.
std::array<Device::Vertex, 4> Quarter(std::array<Device::Vertex, 4> quad, const Device::Vertex& corner) {
  for (auto& [position, source, color] : quad) {
    position = (position + corner.position) / 2;
    source = (source + corner.source) / 2;
    color = (color + corner.color) * 0.5f;
  }
  return quad;
}

// The software renderer truncates positions and texels, which would open seams and lose the last row of a slice.
void RoundForSoftware(SDL_Vertex& vertex) {
  constexpr float kNudge = 1e-5f;
  vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
  vertex.tex_coord = {Clamp01(vertex.tex_coord.x + kNudge), Clamp01(vertex.tex_coord.y + kNudge)};
}

// The quads not yet handed to the renderer, the clip of those to come, and the renderer's own.
struct Pending {
  DrawBatches<SDL_Vertex> batches;
  std::optional<ClipRect> clip;
  std::optional<ClipRect> applied;
};

Pending& Queued() {
  static Pending pending;
  return pending;
}

void ApplyClip(SDL_Renderer* renderer, const std::optional<ClipRect>& clip) {
  std::optional<ClipRect>& applied = Queued().applied;
  if (applied == clip) return;
  applied = clip;
  const SDL_Rect rect = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
  SDL_RenderSetClipRect(renderer, clip ? &rect : nullptr);
}

// Draws a small quad of each kind the game draws, plain and from pictures in every blend, with and without a clip,
// into the window and into a target, and clears the window again. A driver that compiles its shaders as they are first
// needed then does it here, as the window opens, rather than in the frames that first draw each kind. The window's
// software driver compiles one for each blend and target with each of a picture's sides a power of two or not, so
// there are pictures of each of those shapes: without them, frames early in a battle took 17 ms to draw.
void WarmUp(SDL_Renderer* renderer, TextureStore& store) {
  constexpr std::array<std::array<int, 2>, 4> kShapes = {{{4, 4}, {3, 3}, {4, 3}, {3, 4}}};
  std::vector<SDL_Texture*> pictures;
  for (const auto& [width, height] : kShapes) {
    SDL_Texture* picture = store.Take(renderer, SDL_TEXTUREACCESS_STATIC, width, height, false);
    std::array<uint32_t, 16> white{};
    white.fill(0xFFFFFFFFu);
    SDL_UpdateTexture(picture, nullptr, white.data(), width * 4);
    pictures.push_back(picture);
  }
  SDL_Texture* target = store.Take(renderer, SDL_TEXTUREACCESS_TARGET, 4, 4, false);
  constexpr SDL_Color kColor = {255, 255, 255, 128};
  constexpr SDL_Rect kClip = {1, 1, 2, 2};
  const SDL_Vertex quad[4] = {
      {{0, 0}, kColor, {0, 0}}, {{4, 0}, kColor, {1, 0}}, {{4, 4}, kColor, {1, 1}}, {{0, 4}, kColor, {0, 1}}};
  for (SDL_Texture* into : {static_cast<SDL_Texture*>(nullptr), target}) {
    SDL_SetRenderTarget(renderer, into);
    for (const SDL_Rect* clip : {static_cast<const SDL_Rect*>(nullptr), &kClip}) {
      SDL_RenderSetClipRect(renderer, clip);
      for (const Blend blend : {Blend::Normal, Blend::Additive, Blend::Multiply}) {
        SDL_SetRenderDrawBlendMode(renderer, ToSdl(blend));
        for (SDL_Texture* picture : pictures) {
          SDL_SetTextureBlendMode(picture, ToSdl(blend));
          SDL_RenderGeometry(renderer, picture, quad, 4, kTriangles, 6);
        }
        SDL_RenderGeometry(renderer, nullptr, quad, 4, kTriangles, 6);
      }
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderTarget(renderer, nullptr);
  // A camera's target is drawn in its turn, as a picture.
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, target, quad, 4, kTriangles, 6);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderFlush(renderer);
  for (SDL_Texture* picture : pictures) SDL_DestroyTexture(picture);
  SDL_DestroyTexture(target);
}

}  // namespace

// A texture leaves only once what is queued to be drawn from it is drawn.
Device::Device()
    : store([this](SDL_Texture* texture) {
        if (Queued().batches.Uses(texture)) Flush();
      }) {}

Device& Device::Get() {
  static Device device;
  return device;
}

Shared<Texture> Device::FromFile(std::string file) {
  const auto [width, height] = Bitmap::SizeOf(AsBytes(file));
  const Shared<Texture> texture = std::shared_ptr<Texture>(new Texture);
  texture->width = width;
  texture->height = height;
  texture->isFromFile = true;
  texture->encoded = std::make_shared<const std::string>(std::move(file));
  return texture;
}

void Device::DecodeAhead(const Shared<Texture>& texture) const {
  const Texture::Uploads& uploads = *texture->uploads;
  if (!ShowsLate() || !texture->isFromFile || texture->isPending || texture->bitmap || !texture->encoded ||
      !uploads.byVariant.empty() || !uploads.drawing.empty() || !uploads.filling.empty()) {
    return;
  }
  texture->DecodeOnWorker(texture.Pointer());
}

void Device::Use(SDL_Renderer* windowRenderer) {
  Queued() = {};
  window = windowRenderer;
  isHardware = window && !IsSoftware(window);
  store.Restart(window != nullptr);
  if (window && isHardware) WarmUp(window, store);
}

SDL_Renderer* Device::Renderer() {
  if (window) return window;
  if (!software)
    software = SDL_CreateSoftwareRenderer(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  return software;
}

// A file's pictures are only ever made smaller, by halves. A picture from SVG is drawn no larger than the screen beyond
// its own size: magnified past it, it shows only in part, and a soft one, such as a glow filling the screen, looks the
// same from a smaller picture. Drawn whole, it would take a frame's share of uploads many times.
int Device::SizeStepOf(const Texture& texture, const Brush& brush) {
  if (texture.svg.empty()) return std::min(0, SizeStep(brush.texelScale)) / 2;
  const float screen = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
  const int largest =
      std::max(0, FloorToInt(2 * std::log2(screen / static_cast<float>(std::max({texture.width, texture.height, 1})))));
  return std::min(SizeStep(brush.texelScale), largest);
}

int Device::FormOf(const Texture& texture, const Brush& brush) {
  return texture.isTarget ? 0 : VariantOf(SizeStepOf(texture, brush), brush);
}

// A form that a worker draws is shown a few frames after it is first wanted. Meanwhile the window shows the nearest
// form that it has, so that a picture shown before never leaves a frame as the camera zooms or a figure changes its
// tone, which would show a figure in pieces.
Device::Form Device::Upload(const Brush& brush) {
  if (Form form = UploadForm(brush); form.texture) return form;
  const Texture::Uploads& uploads = *brush.texture->uploads;
  if (!window || capturing || readying || !store.Holds(uploads)) return {};
  return NearestForm(uploads, FormOf(*brush.texture, brush));
}

Device::Form Device::UploadForm(const Brush& brush) {
  Texture& texture = *brush.texture;
  // The window shows a picture once a worker has decoded it. What is drawn without one, or captured, is whole.
  if (texture.isPending && ((window && !capturing) || !DecodedNow(texture))) return {};
  // A picture from a file whose body proved damaged has neither pixels nor a file left to draw it from.
  if (!texture.isTarget && texture.svg.empty() && !texture.bitmap && !texture.encoded) return {};
  Texture::Uploads& uploads = *texture.uploads;
  store.Adopt(uploads);
  const int step = SizeStepOf(texture, brush);
  const int variant = FormOf(texture, brush);
  uploads.lastDrawn = Time::FrameCount();
  if (const auto found = uploads.byVariant.find(variant); found != uploads.byVariant.end()) return found->second;
  // A shrinking picture would otherwise be drawn and uploaded again at each half octave: in a window, a form up to an
  // octave larger serves as it is.
  if (const Form* larger = window && !capturing && !readying && !texture.isTarget
                               ? LargerForm(uploads, variant, texture.svg.empty() ? 1 : 2)
                               : nullptr) {
    return *larger;
  }
  if (uploads.filling.contains(variant)) return GoOnFilling(uploads, variant);

  if (texture.isTarget) {
    return uploads.byVariant[variant] = {NewTexture(SDL_TEXTUREACCESS_TARGET, texture.width, texture.height)};
  }
  // Bleeding, whitening and the device's order of bytes leave white pixels as they are.
  if (texture.isWhite && texture.bitmap && step == 0 && (brush.silhouette || brush.tone == Tone::Normal)) {
    const Uploading uploading(*this);
    SDL_Texture* page = NewTexture(SDL_TEXTUREACCESS_STATIC, texture.width, texture.height);
    const int rows =
        std::min(texture.height, std::max(RowsInUse(*texture.bitmap), uploads.rowsPatched + kClearRowsBelow));
    SendWhite(page, *texture.bitmap, 0, rows);
    return store.Keep(uploads, variant, {.texture = Uploaded(page), .rowsSent = rows});
  }
  Brush filter = brush;
  filter.texture = nullptr;
  std::function<Bitmap()> draw;
  const bool decodesFile = texture.svg.empty() && !texture.bitmap;
  if (texture.svg.empty()) {
    // Pixels that can be decoded from their file again go with the job rather than being copied for it: the device
    // keeps its own copy of them, and any other form of the picture decodes the file.
    std::shared_ptr<const Bitmap> pixels = texture.encoded ? std::move(texture.bitmap) : texture.bitmap;
    draw = [filter, step, isWhite = texture.isWhite, pixels = std::move(pixels), file = texture.encoded]() mutable {
      Bitmap source = !pixels   ? Bitmap::Decode(AsBytes(*file))
                      : isWhite ? WhiteWithAlpha(*pixels)
                                : Taken(std::move(pixels));
      return ToNative(Filtered(Halved(std::move(source), -step), filter));
    };
  } else {
    const float scale = std::min(std::exp2(step / 2.f), kLargestRaster / std::max(texture.width, texture.height));
    draw = [filter, scale, svg = texture.svg] {
      return ToNative(Filtered(RasterCache::Rasterise(svg, scale), filter));
    };
  }
  const bool isLate = texture.isFromFile || !texture.svg.empty();
  uploads.mayArriveLate = window && isLate;
  std::optional<Bitmap> drawn;
  try {
    if (!window || capturing || !isLate) {
      const FramePhases::Scope drawing(FramePhases::Phase::Pictures);
      drawn = draw();
    } else if (!(drawn = DrawnOnWorker(brush, variant, std::move(draw)))) {
      return {};
    }
  } catch (const FormatError& error) {
    if (!texture.encoded || !decodesFile) throw;
    // A file first decoded now whose body is damaged: the picture stays empty, and is not decoded again.
    EngineLog::Warning(std::string("Cannot decode a picture: ") + error.what());
    texture.encoded.reset();
    return {};
  }
  if (window && !capturing && isLate) return Fill(uploads, variant, *std::move(drawn));
  if (std::optional<Form> placed = OnPage(uploads, variant, *drawn)) return *placed;
  return store.Keep(uploads, variant, {Uploaded(NewTexture(*drawn))});
}

// A picture that a window may show late goes whole while it fits in what is left of the frame's share of uploads, and
// otherwise a band of rows a frame, so that no frame copies a large picture at once.
Device::Form Device::Fill(Texture::Uploads& uploads, int variant, Bitmap native) {
  MayUploadLate();
  if (std::optional<Form> placed = OnPage(uploads, variant, native)) return *placed;
  if (native.pixels.size() <= UploadsPerFrame() - std::min(uploadedThisFrame, UploadsPerFrame())) {
    return store.Keep(uploads, variant, {Uploaded(NewTexture(native))});
  }
  uploads.filling[variant] = {.native = std::move(native)};
  return GoOnFilling(uploads, variant);
}

// The next rows that the frame's share has room for, at least one; all that are left while capturing.
Device::Form Device::GoOnFilling(Texture::Uploads& uploads, int variant) {
  Texture::Uploads::Filling& form = uploads.filling.at(variant);
  if (!capturing && !MayUploadLate()) return {};
  if (!form.texture) {
    // The driver clears a new texture's memory, which costs about as much as copying pixels into it: a large one is
    // made only by a frame that has uploaded nothing yet, and its first band waits for the next, unless a spare was
    // taken.
    if (!capturing && uploadedThisFrame > 0) return {};
    const size_t sparesBefore = store.SpareBytes();
    form.texture = NewTexture(SDL_TEXTUREACCESS_STATIC, form.native.width, form.native.height);
    if (store.SpareBytes() == sparesBefore) uploadedThisFrame += form.native.pixels.size();
    if (!capturing && !MayUploadLate()) return {};
  }
  const size_t rowBytes = size_t{4} * form.native.width;
  const int left = form.native.height - form.rows;
  const int rows = capturing ? left
                             : static_cast<int>(std::clamp<size_t>((UploadsPerFrame() - uploadedThisFrame) / rowBytes,
                                                                   1, static_cast<size_t>(left)));
  const SDL_Rect band = {0, form.rows, form.native.width, rows};
  const Uploading uploading(*this);
  SDL_UpdateTexture(form.texture, &band, form.native.pixels.data() + (rowBytes * form.rows),
                    static_cast<int>(rowBytes));
  form.rows += rows;
  uploadedThisFrame += rowBytes * rows;
  if (form.rows < form.native.height) return {};
  SDL_Texture* texture = form.texture;
  uploads.filling.erase(variant);
  return store.Keep(uploads, variant, {texture});
}

// In a window, a small picture goes on a page that it shares with others, inside a border that repeats its edges, so
// that the quads of many pictures join one batch; SDL's software renderer, which draws each quad at once, samples a
// region of a large texture unevenly and keeps its pictures apart. A
// page is opened only by a frame that has uploaded nothing yet, or one captured: otherwise, with every page full, the
// picture takes a texture of its own, which costs the driver less than clearing a page.
std::optional<Device::Form> Device::OnPage(Texture::Uploads& uploads, int variant, const Bitmap& native) {
  if (!window || !isHardware || uploads.staysOnDevice) return std::nullopt;
  const Uploading uploading(*this);
  const bool mayOpen = capturing || uploadedThisFrame == 0;
  bool opened = false;
  const std::optional<Form> placed = store.Place(Renderer(), native.width, native.height, mayOpen, opened);
  if (!placed) return std::nullopt;
  if (opened) uploadedThisFrame += PixelBytes(TextureStore::kPageSize, TextureStore::kPageSize);
  const PicturePages::Slot& slot = *placed->slot;
  const Bitmap cell = Bordered(native, PicturePages::kBorder);
  const SDL_Rect area = {slot.x, slot.y, slot.width, slot.height};
  SDL_UpdateTexture(placed->texture, &area, cell.pixels.data(), cell.width * 4);
  uploadedThisFrame += cell.pixels.size();
  return store.Keep(uploads, variant, *placed);
}

// A spare of that size and use if there is one, else a new texture.
SDL_Texture* Device::NewTexture(int access, int width, int height) {
  const Uploading uploading(*this);
  return store.Take(Renderer(), access, width, height, isBeginning);
}

// From pixels in the device's order. The driver clears a new texture's memory, which costs about as much as copying
// the pixels in: it counts in the frame's share of uploads, unless a spare was taken.
SDL_Texture* Device::NewTexture(const Bitmap& native) {
  const Uploading uploading(*this);
  const size_t sparesBefore = store.SpareBytes();
  MayUploadLate();
  SDL_Texture* texture = NewTexture(SDL_TEXTUREACCESS_STATIC, native.width, native.height);
  if (store.SpareBytes() == sparesBefore) uploadedThisFrame += native.pixels.size();
  SDL_UpdateTexture(texture, nullptr, native.pixels.data(), native.width * 4);
  return texture;
}

void Device::Patch(Texture& texture, int x, int y, const Bitmap& piece) {
  if (!texture.bitmap || x < 0 || y < 0 || piece.width > texture.width - x || piece.height > texture.height - y ||
      piece.pixels.size() < PixelBytes(piece.width, piece.height)) {
    throw std::out_of_range("The piece does not fit in the picture's pixels");
  }
  if (piece.width <= 0 || piece.height <= 0) return;
  const Uploading uploading(*this);
  // A worker may still be reading the old pixels.
  if (texture.bitmap.use_count() > 1) texture.bitmap = std::make_shared<Bitmap>(*texture.bitmap);
  Bitmap& pixels = const_cast<Bitmap&>(*texture.bitmap);
  if (texture.isWhite) {
    PatchAlpha(pixels, x, y, piece);
  } else {
    const size_t rowBytes = size_t{4} * piece.width;
    for (int row = 0; row < piece.height; ++row) {
      std::memcpy(pixels.pixels.data() + (size_t{4} * ((static_cast<size_t>(y + row) * texture.width) + x)),
                  piece.pixels.data() + (rowBytes * row), rowBytes);
    }
  }
  Texture::Uploads& uploads = *texture.uploads;
  uploads.rowsPatched = std::max(uploads.rowsPatched, y + piece.height);
  if (!store.Holds(uploads)) return;
  // A form still on its way holds the old pixels: it is made again when it is drawn.
  for (const auto& [variant, form] : std::exchange(uploads.filling, {})) store.LetGo(form.texture);
  // The forms at full size take the new pixels as they are. In a window, smaller ones take the block around them,
  // halved: made again whole, a page of glyphs shown small would cost the frame that adds a letter to it a few
  // milliseconds. With SDL's software renderer a smaller form so patched was seen to keep showing its old pixels, so
  // there it goes, and is made again when it is drawn.
  Flush();
  for (auto form = uploads.byVariant.begin(); form != uploads.byVariant.end();) {
    const auto [variant, onDevice] = *form;
    if (variant >= kFormsPerSize || onDevice.slot || (variant < 0 && !isHardware)) {
      store.Release(uploads, onDevice);
      form = uploads.byVariant.erase(form);
      continue;
    }
    const Device::Brush filter = FilterOf(FilterIndexOf(variant));
    if (variant < 0) {
      PatchSmaller(texture, onDevice.texture, -Lumo::SizeStepOf(variant), filter, {x, y, piece.width, piece.height});
    } else if (const int reach = std::min(texture.height, y + piece.height + kClearRowsBelow);
               reach > onDevice.rowsSent) {
      // Reaching below the rows sent so far: the rows go whole from the piece's top, or from the last row sent, as far
      // as the piece and the clear rows under it.
      SendWhite(onDevice.texture, pixels, std::min(y, onDevice.rowsSent), reach);
      form->second.rowsSent = reach;
    } else {
      const Bitmap native = ToNative(Filtered(piece, filter));
      const SDL_Rect area = {x, y, piece.width, piece.height};
      SDL_UpdateTexture(onDevice.texture, &area, native.pixels.data(), piece.width * 4);
    }
    ++form;
  }
}

// The block of the texture's pixels around a patch, from and to texels that its halvings keep apart, halves to the
// same texels as the whole picture does, so a smaller form takes it in place.
void Device::PatchSmaller(const Texture& texture, SDL_Texture* form, int halvings, const Brush& filter,
                          const SDL_Rect& patch) {
  const int unit = 1 << halvings;
  const int left = patch.x / unit * unit, top = patch.y / unit * unit;
  const int right = std::min(texture.width, (patch.x + patch.w + unit - 1) / unit * unit);
  const int bottom = std::min(texture.height, (patch.y + patch.h + unit - 1) / unit * unit);
  const Bitmap& pixels = *texture.bitmap;
  const int bytesPerTexel = texture.isWhite ? 1 : 4;
  Bitmap block{right - left, bottom - top, {}};
  block.pixels.reserve(PixelBytes(block.width, block.height));
  for (int row = top; row < bottom; ++row) {
    const auto* from = pixels.pixels.data() + (static_cast<size_t>(bytesPerTexel) * ((row * texture.width) + left));
    block.pixels.insert(block.pixels.end(), from, from + (static_cast<size_t>(bytesPerTexel) * block.width));
  }
  if (texture.isWhite) block = WhiteWithAlpha(block);
  const Bitmap native = ToNative(Filtered(Halved(std::move(block), halvings), filter));
  const SDL_Rect area = {left / unit, top / unit, native.width, native.height};
  SDL_UpdateTexture(form, &area, native.pixels.data(), native.width * 4);
}

// A form on the device of the same filter, up to that many steps larger.
const Device::Form* Device::LargerForm(const Texture::Uploads& uploads, int variant, int steps) {
  for (int larger = 1; larger <= steps; ++larger) {
    const auto found = uploads.byVariant.find(variant + (larger * kFormsPerSize));
    if (found != uploads.byVariant.end()) return &found->second;
  }
  return nullptr;
}

// Counts a picture uploaded whole in this frame's share.
SDL_Texture* Device::Uploaded(SDL_Texture* texture) {
  MayUploadLate();
  uploadedThisFrame += TextureStore::BytesOf(texture);
  return texture;
}

// The driver copies each picture as it is uploaded, and a screen change would upload all of its pictures in one
// frame. One that a worker has drawn waits for a later frame once this one has uploaded its share of bytes or of time;
// the first upload of a frame always goes, if only a band of a large picture's rows.
bool Device::MayUploadLate() {
  if (uploadFrame != Time::FrameCount()) {
    uploadFrame = Time::FrameCount();
    uploadedThisFrame = 0;
    uploadTimeThisFrame = 0;
  }
  const double share = coveredDepth > 0 ? kCoveredShares : 1;
  return uploadedThisFrame < UploadsPerFrame() && uploadTimeThisFrame < kUploadTimePerFrame * share;
}

// The window shows a picture from a file or from SVG once a worker has drawn, scaled and filtered it, so that no frame
// waits for it.
std::optional<Bitmap> Device::DrawnOnWorker(const Brush& brush, int variant, std::function<Bitmap()> draw) {
  std::shared_ptr<Texture::Uploads::Drawing>& drawing = brush.texture->uploads->drawing[variant];
  if (!drawing) {
    drawing = std::make_shared<Texture::Uploads::Drawing>();
    Workers::Run(
        [drawing, draw = std::move(draw)] {
          try {
            drawing->bitmap = draw();
          } catch (...) {
            drawing->error = std::current_exception();
          }
        },
        Unowned([drawing] { drawing->done = true; }));
    return std::nullopt;
  }
  // A job that failed uploads nothing, so it is heard of at once, whatever is left of the frame's share.
  if (!drawing->done || (!drawing->error && !MayUploadLate())) return std::nullopt;
  const std::shared_ptr<Texture::Uploads::Drawing> done = std::exchange(drawing, nullptr);
  brush.texture->uploads->drawing.erase(variant);
  if (done->error) std::rethrow_exception(done->error);
  return std::move(done->bitmap);
}

void Device::Begin(Texture* target, Color clear) {
  Flush();
  width = target ? target->width : Screen::Width();
  height = target ? target->height : Screen::Height();
  isBeginning = true;
  SDL_Texture* onDevice = target ? Upload({target}).texture : nullptr;
  isBeginning = false;
  SDL_SetRenderTarget(Renderer(), onDevice);
  SDL_RenderSetClipRect(Renderer(), nullptr);
  Queued().clip.reset();
  Queued().applied.reset();
  SDL_SetRenderDrawColor(Renderer(), ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(Renderer());
}

void Device::SetClip(Rect pixels) {
  const int left = RoundToInt(pixels.x), top = RoundToInt(height - pixels.Max().y);
  Queued().clip = ClipRect{left, top, RoundToInt(pixels.Max().x) - left, RoundToInt(height - pixels.y) - top};
  // What is drawn at once takes the clip at once; a batch takes its own when it is flushed.
  if (!window || !isHardware) ApplyClip(Renderer(), Queued().clip);
}

void Device::Fill(Rect pixels, Color color) {
  const std::array<Vec2, 4> at = Corners(pixels);
  Draw({}, {Vertex{at[0], {}, color}, Vertex{at[1], {}, color}, Vertex{at[2], {}, color}, Vertex{at[3], {}, color}});
}

void Device::Draw(const Brush& brush, const std::array<Vertex, 4>& quad) {
  const Form form = brush.texture ? Upload(brush) : Form{};
  if (brush.texture && !form.texture) {
    // A flash's glow over a picture is no part of it.
    if (!brush.silhouette) NoteLeftOut(*brush.texture);
    if (wholeDepth > 0 && !brush.silhouette && IsSeen(quad) && IsOnItsWay(*brush.texture)) isWholeShort = true;
    return;
  }
  // A quad drawn clear, such as a figure's picture drawn only to have it ready, is on the device now and changes no
  // pixel; queued, it would cost the window's driver a draw of its own.
  if (LeavesNoMark(brush, quad)) return;
  if (wholeDepth > 0 && window && !capturing) {
    held.push_back({form, brush, quad});
    return;
  }
  DrawWith(form, brush, quad);
}

// Blended normally or added, a quad whose every corner is clear leaves what it covers as it was.
bool Device::LeavesNoMark(const Brush& brush, const std::array<Vertex, 4>& quad) {
  return brush.blend != Blend::Multiply &&
         std::ranges::all_of(quad, [](const Vertex& corner) { return ToByte(corner.color.a) == 0; });
}

// A quad that lays one colour over what it covers, whatever the order: a plain fill, or a white picture shown as it is,
// such as letters, tinted alike at each corner and blended normally or added.
Device::Batches::Colour Device::OneColour(const Brush& brush, const SDL_Vertex (&quad)[4]) {
  const bool isWhite = !brush.texture || (brush.texture->isWhite && (brush.silhouette || brush.tone == Tone::Normal));
  const bool isOneColour = std::all_of(std::begin(quad), std::end(quad), [&](const SDL_Vertex& corner) {
    return std::memcmp(&corner.color, &quad[0].color, sizeof(SDL_Color)) == 0;
  });
  if (!isWhite || !isOneColour || brush.blend == Blend::Multiply) return Batches::kMixed;
  const SDL_Color& color = quad[0].color;
  return (((uint64_t{color.r} << 24) | (uint64_t{color.g} << 16) | (uint64_t{color.b} << 8) | color.a) << 2) |
         (brush.blend == Blend::Additive ? 2U : 1U);
}

void Device::DrawWith(const Form& form, const Brush& brush, const std::array<Vertex, 4>& quad) {
  SDL_Texture* texture = form.texture;
  const bool isSoftware = !window || !isHardware;
  if (texture && isSoftware && OverflowsSoftware(quad, texture)) {
    for (const Vertex& corner : quad) DrawWith(form, brush, Quarter(quad, corner));
    return;
  }
  SDL_Vertex vertices[4];
  for (size_t i = 0; i < 4; ++i) {
    const auto& [position, source, color] = quad[i];
    vertices[i] = {{position.x, height - position.y},
                   {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                   OnPageAt(form, {Clamp01(source.x), Clamp01(source.y)})};
    if (!window) RoundForSoftware(vertices[i]);
  }
  const SDL_BlendMode blend = ToSdl(brush.blend);
  if (!isSoftware) {
    Queued().batches.Add(texture, blend, Queued().clip, vertices, OneColour(brush, vertices));
    return;
  }
  if (texture) SDL_SetTextureBlendMode(texture, blend);
  SDL_SetRenderDrawBlendMode(Renderer(), blend);
  // The software renderer copies any upright rectangle as it is, so a quarter turn has to go in as two halves.
  const bool isQuarterTurned =
      (vertices[0].position.x == vertices[1].position.x) != (vertices[0].tex_coord.x == vertices[1].tex_coord.x);
  const int atOnce = texture && isQuarterTurned ? 3 : 6;
  for (int first = 0; first < 6; first += atOnce)
    SDL_RenderGeometry(Renderer(), texture, vertices, 4, kTriangles + first, atOnce);
}

Device::Covered::Covered(Device& device) : device(device) { ++device.coveredDepth; }

Device::Covered::~Covered() { --device.coveredDepth; }

Device::Readying::Readying(Device& device) : device(device) {
  device.readying = true;
  device.isReadyShort = false;
}

Device::Readying::~Readying() { device.readying = false; }

bool Device::Readying::IsReady() const { return !device.isReadyShort; }

Device::Whole::Whole(Device& device) : device(device) { ++device.wholeDepth; }

// The figure's draws go now if every picture that shows was on the device, else none of them.
Device::Whole::~Whole() {
  if (--device.wholeDepth > 0) return;
  const bool isShort = std::exchange(device.isWholeShort, false);
  for (const Held& each : std::exchange(device.held, {})) {
    if (!isShort) {
      device.DrawWith(each.form, each.brush, each.quad);
    } else if (each.brush.texture && !each.brush.silhouette) {
      device.NoteLeftOut(*each.brush.texture);
    }
  }
}

// A picture that a window will have once a worker has drawn it or its rows have gone over: not one whose file proved
// damaged, which has nothing left to draw.
bool Device::IsOnItsWay(const Texture& texture) {
  return texture.isTarget || !texture.svg.empty() || texture.bitmap || texture.encoded;
}

// Drawn with some colour that shows: a picture drawn clear only readies its forms.
bool Device::IsSeen(const std::array<Vertex, 4>& quad) {
  return std::ranges::any_of(quad, [](const Vertex& corner) { return corner.color.a > 0; });
}

void Device::NoteLeftOut(const Texture& texture) {
  if (!window || capturing) return;
  if (readying) {
    isReadyShort = isReadyShort || IsOnItsWay(texture);
    return;
  }
  if (leftOutFrame != Time::FrameCount()) {
    leftOutFrame = Time::FrameCount();
    leftOut.clear();
    leftOutComing = false;
  }
  leftOut.insert(&texture);
  leftOutComing = leftOutComing || IsOnItsWay(texture);
}

bool Device::WasLeftOut(const Texture& texture) const {
  return leftOutFrame == Time::FrameCount() && leftOut.contains(&texture);
}

bool Device::LeftOutComing() const { return leftOutFrame == Time::FrameCount() && leftOutComing; }

void Device::Flush() {
  const FramePhases::Scope drawing(FramePhases::Phase::Draw);
  for (const auto& batch : Queued().batches.Queued()) {
    ApplyClip(Renderer(), batch.clip);
    if (batch.texture) SDL_SetTextureBlendMode(batch.texture, static_cast<SDL_BlendMode>(batch.blend));
    SDL_SetRenderDrawBlendMode(Renderer(), static_cast<SDL_BlendMode>(batch.blend));
    SDL_RenderGeometry(Renderer(), batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                       batch.indices.data(), static_cast<int>(batch.indices.size()));
  }
  Queued().batches.Clear();
}

void Device::Ready(Texture& texture) {
  if (ShowsLate()) Upload({&texture});
}

Bitmap Device::ReadPixels() {
  Flush();
  Bitmap bitmap{width, height, Bytes(PixelBytes(width, height))};
  SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4);
  SDL_SetRenderTarget(Renderer(), nullptr);
  return bitmap;
}

void Device::Present() {
  Flush();
  const FramePhases::Scope presenting(FramePhases::Phase::Present);
  SDL_RenderPresent(Renderer());
}

}  // namespace Lumo
