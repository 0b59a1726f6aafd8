#include "engine/render/sprite.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "base/engine_log.h"
#include "engine/render/device.h"
#include "engine/render/surface.h"
#include "engine/routine/workers.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

SvgHandle ParseSvg(const std::string& svg) {
  GError* error = nullptr;
  SvgHandle handle(rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error), g_object_unref);
  if (handle) return handle;
  const std::string reason = error->message;
  g_error_free(error);
  throw FormatError("Bad SVG: " + reason);
}

Vec2 SvgSize(const SvgHandle& svg) {
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height) || width < 1 || height < 1) {
    throw FormatError("The SVG has no width and height");
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

// A length of the root element's that is a plain number of pixels, as the game's pictures give them.
std::optional<float> PlainLength(std::string_view root, std::string_view name) {
  for (size_t at = root.find(name); at != std::string_view::npos; at = root.find(name, at + 1)) {
    const bool isWhole = at > 0 && std::isspace(static_cast<unsigned char>(root[at - 1]));
    if (!isWhole || root.substr(at + name.size(), 2) != "=\"") continue;
    const std::string_view rest = root.substr(at + name.size() + 2);
    float value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    const std::string_view unit = rest.substr(end - rest.data(), rest.find('"') - (end - rest.data()));
    if (error != std::errc() || !(unit.empty() || unit == "px")) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

// The size of a picture is known before it is drawn. Reading it from the root element's width and height spares
// parsing the whole text on the main thread; other units are left to the library.
Vec2 QuickSvgSize(const std::string& svg) {
  const size_t start = svg.find("<svg");
  const std::string_view root = start == std::string::npos
                                    ? std::string_view()
                                    : std::string_view(svg).substr(start, svg.find('>', start) - start);
  const std::optional<float> width = PlainLength(root, "width"), height = PlainLength(root, "height");
  if (width && height && *width >= 1 && *height >= 1) return {*width, *height};
  return SvgSize(ParseSvg(svg));
}

// Cairo's pixels are premultiplied BGRA.
void Straighten(Bitmap& bitmap) {
  for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4) {
    std::swap(pixel[0], pixel[2]);
    for (int channel = 0; channel < 3 && pixel[3] != 0 && pixel[3] != 255; ++channel) {
      pixel[channel] = static_cast<uint8_t>(pixel[channel] * 255 / pixel[3]);
    }
  }
}

}  // namespace

Bitmap ToBitmap(SDL_Surface* adopted) {
  const Surface source(adopted);
  // Pixels in our order are copied as they are, and those of another order without a palette (an opaque picture's
  // three bytes) converted straight into ours, without a converted surface beside them: a large picture decoded on
  // each worker at once would otherwise hold three copies of itself.
  if (source && source->w > 0 && source->h > 0 && !SDL_ISPIXELFORMAT_INDEXED(source->format->format) &&
      !SDL_HasColorKey(adopted) && !SDL_MUSTLOCK(adopted)) {
    const size_t rowBytes = size_t{4} * source->w;
    Bitmap bitmap{source->w, source->h, Bytes(rowBytes * source->h)};
    if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
      if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                            SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), static_cast<int>(rowBytes)) != 0) {
        throw FormatError(std::string("Not a picture: ") + SDL_GetError());
      }
      return bitmap;
    }
    for (int row = 0; row < source->h; ++row) {
      std::memcpy(bitmap.pixels.data() + (rowBytes * row),
                  static_cast<const uint8_t*>(source->pixels) + (static_cast<size_t>(source->pitch) * row), rowBytes);
    }
    return bitmap;
  }
  const Surface rgba(source ? SDL_ConvertSurfaceFormat(adopted, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) throw FormatError(std::string("Not a picture: ") + SDL_GetError());
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  return {rgba->w, rgba->h, Bytes(pixels, pixels + PixelBytes(rgba->w, rgba->h))};
}

void HoldPixelFormats() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888}) {
      SDL_AllocFormat(format);
    }
  });
}

Bitmap Bitmap::Decode(ByteView file) {
  static std::once_flag once;
  std::call_once(once, [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    HoldPixelFormats();
  });
  const bool isPng = AsText(file).starts_with("\x89PNG");
  if (!isPng && !AsText(file).starts_with("\xFF\xD8")) throw FormatError("Not a PNG or JPEG picture");
  return ToBitmap(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
}

Bitmap Bitmap::FromSvg(const std::string& svg, float scale) {
  const SvgHandle handle = ParseSvg(svg);
  const Vec2 size = SvgSize(handle);
  Bitmap bitmap{std::max(1, RoundToInt(size.x * scale)), std::max(1, RoundToInt(size.y * scale))};
  bitmap.pixels.resize(PixelBytes(bitmap.width, bitmap.height));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                 bitmap.width, bitmap.height, bitmap.width * 4);
  cairo_t* cairo = cairo_create(surface);
  cairo_scale(cairo, bitmap.width / size.x, bitmap.height / size.y);
  const RsvgRectangle viewport = {0, 0, size.x, size.y};
  rsvg_handle_render_document(handle.get(), cairo, &viewport, nullptr);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  Straighten(bitmap);
  return bitmap;
}

std::pair<int, int> Bitmap::SizeOf(ByteView file) {
  const auto wordAt = [&](size_t at, int bytes) {
    if (at + bytes > file.size()) throw FormatError("The picture's head is cut short");
    int word = 0;
    for (int i = 0; i < bytes; ++i) word = word << 8 | file[at + i];
    return word;
  };
  const std::string_view text = AsText(file);
  std::pair<int, int> size;
  if (text.starts_with("\x89PNG\r\n\x1a\n") && text.substr(12, 4) == "IHDR") {
    size = {wordAt(16, 4), wordAt(20, 4)};
  } else if (text.starts_with("\xFF\xD8")) {
    // The frame's head, SOF0 to SOF15 but for the markers that share its numbers: DHT, JPG and DAC.
    size_t at = 2;
    while (true) {
      if (wordAt(at, 1) != 0xFF) throw FormatError("The JPEG picture has no frame");
      const int marker = wordAt(at + 1, 1);
      if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
        size = {wordAt(at + 7, 2), wordAt(at + 5, 2)};
        break;
      }
      at += 2 + wordAt(at + 2, 2);
    }
  } else {
    throw FormatError("Not a PNG or JPEG picture");
  }
  if (size.first <= 0 || size.second <= 0) throw FormatError("The picture has no size");
  return size;
}

void Bitmap::SavePng(const std::string& path, bool withAlpha) const {
  Bytes rgb;
  if (!withAlpha) {
    rgb.reserve(pixels.size() / 4 * 3);
    for (size_t index = 0; index + 3 < pixels.size(); index += 4)
      rgb.insert(rgb.end(), &pixels[index], &pixels[index + 3]);
  }
  const Surface surface(
      withAlpha ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32, width * 4,
                                                     SDL_PIXELFORMAT_RGBA32)
                : SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
  }
}

Texture::Texture() : uploads(std::make_unique<Uploads>()) {}
Texture::~Texture() {
  constexpr size_t kLarge = Host::kLargestHeapBlock;
  if (bitmap && bitmap->pixels.size() >= kLarge) Host::FreeOnWorker(std::move(bitmap));
  if (encoded && encoded->size() >= kLarge) Host::FreeOnWorker(std::move(encoded));
}

Shared<Texture> Texture::FromBitmap(Bitmap bitmap) {
  const Shared<Texture> texture = std::shared_ptr<Texture>(new Texture);
  texture->Update(std::move(bitmap));
  return texture;
}

Shared<Texture> Texture::FromDecodedFile(Bitmap bitmap, std::string file) {
  const Shared<Texture> texture = FromBitmap(std::move(bitmap));
  texture->isFromFile = true;
  if (!file.empty()) texture->encoded = std::make_shared<const std::string>(std::move(file));
  return texture;
}

Shared<Texture> Texture::Decoding(std::string file) {
  const Shared<Texture> texture = Device::FromFile(std::move(file));
  texture->DecodeOnWorker(texture.Pointer());
  return texture;
}

void Texture::DecodeOnWorker(const std::weak_ptr<Texture>& self) {
  isPending = true;
  const auto decoded = std::make_shared<std::optional<Bitmap>>();
  Workers::Run(
      [decoded, encoded = encoded] {
        try {
          *decoded = Bitmap::Decode(AsBytes(*encoded));
        } catch (const FormatError& error) {
          EngineLog::Warning(std::string("Cannot decode a picture: ") + error.what());
        }
      },
      Unowned([decoded, weak = self] {
        const std::shared_ptr<Texture> waiting = weak.lock();
        if (!waiting || !waiting->isPending) return;
        if (decoded->has_value()) return waiting->Decoded(std::move(**decoded));
        // A body found damaged leaves the picture empty, with nothing left to draw it from; the worker has said so.
        waiting->isPending = false;
        waiting->encoded.reset();
      }));
}

bool Texture::FinishDecoding() {
  // A picture from a file with neither pixels nor its file left proved damaged.
  if (!isPending) return !isFromFile || bitmap || encoded;
  if (!encoded) return false;
  try {
    Decoded(Bitmap::Decode(AsBytes(*encoded)));
    return true;
  } catch (const FormatError&) {
    // A picture whose body is damaged keeps its size and stays empty; the worker has said so.
    encoded.reset();
    return false;
  }
}

// The file stays, and the pixels go once they are on the device: the file is the smaller by far, and they can be
// decoded from it again.
void Texture::Decoded(Bitmap decoded) {
  std::shared_ptr<const std::string> file = encoded;
  Update(std::move(decoded));
  encoded = std::move(file);
}

Shared<Texture> Texture::FromSvg(std::string svg) {
  const Vec2 size = QuickSvgSize(svg);
  const Shared<Texture> texture = Target(RoundToInt(size.x), RoundToInt(size.y));
  texture->isTarget = false;
  texture->svg = std::move(svg);
  return texture;
}

void Texture::StayOnDevice() { uploads->staysOnDevice = true; }

Shared<Texture> Texture::Target(int width, int height) {
  const Shared<Texture> texture = std::shared_ptr<Texture>(new Texture);
  texture->width = std::max(1, width);
  texture->height = std::max(1, height);
  texture->isTarget = true;
  return texture;
}

Shared<Texture> Texture::White(int width, int height) {
  const Shared<Texture> texture = std::shared_ptr<Texture>(new Texture);
  texture->width = std::max(1, width);
  texture->height = std::max(1, height);
  texture->bitmap = std::make_shared<Bitmap>(
      Bitmap{texture->width, texture->height, Bytes(static_cast<size_t>(texture->width) * texture->height, 0)});
  texture->isWhite = true;
  return texture;
}

void Texture::Update(Bitmap next) {
  if (next.width <= 0 || next.height <= 0) next = {1, 1};
  next.pixels.resize(PixelBytes(next.width, next.height));
  // A glyph is drawn taller than it is kept, and the rows cut off would otherwise stay allocated beside it.
  next.pixels.shrink_to_fit();
  width = next.width;
  height = next.height;
  // Not made const, so that the device can write a patch into pixels that no worker is reading.
  bitmap = std::make_shared<Bitmap>(std::move(next));
  svg.clear();
  isWhite = false;
  isTarget = false;
  isPending = false;
  encoded.reset();
  uploads->Drop();
}

Shared<Sprite> Sprite::Of(Shared<Texture> texture, Insets border) {
  return MakeShared<Sprite>(Sprite{.texture = std::move(texture), .border = border});
}

Shared<Sprite> Sprite::FromSvg(const std::string& svg, Insets border) {
  static auto& textures = *new std::unordered_map<std::string, Shared<Texture>>;
  Shared<Texture>& texture = textures[svg];
  if (!texture) texture = Texture::FromSvg(svg);
  return Of(texture, border);
}

Rect Sprite::Region() const {
  return region.width > 0 || !texture ? region : Rect{0, 0, texture->Size().x, texture->Size().y};
}

}  // namespace Lumo
