// Pictures. A Bitmap is pixels in memory and may be made on any thread; a Texture is a picture that can be drawn; a
// Sprite is a region of one. Nothing reaches the graphics device before it is first drawn.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "base/bytes.h"
#include "base/math.h"
#include "base/shared.h"

namespace Lumo {

// The bytes of a picture of that size, four a pixel: those of its pixels, and those its texture takes on the device.
constexpr size_t PixelBytes(int width, int height) {
  return size_t{4} * static_cast<size_t>(width) * static_cast<size_t>(height);
}

// RGBA with straight alpha, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  Bytes pixels;

  // PNG or JPEG. Throws FormatError.
  static Bitmap Decode(ByteView file);
  // The width and height that a PNG or JPEG file states in its head, read without decoding it. Throws FormatError.
  static std::pair<int, int> SizeOf(ByteView file);
  static Bitmap FromSvg(const std::string& svg, float scale = 1);
  // Without alpha, the picture is written as 24-bit RGB.
  void SavePng(const std::string& path, bool withAlpha = true) const;
};

class Texture {
 public:
  static Shared<Texture> FromBitmap(Bitmap bitmap);
  // Pixels decoded from a file, which a window may show a few frames late, as it does those of Decoding. Given the
  // file too, the pixels go once the device has them, as those of Decoding do.
  static Shared<Texture> FromDecodedFile(Bitmap bitmap, std::string file = {});
  // A PNG or JPEG file as Device::FromFile makes it, whose decoding starts at once on a worker rather than when it is
  // first drawn: its size is known at once, and its pixels take over at the start of a later frame. Until then it
  // draws nothing. Throws FormatError when the file's head is not a picture's.
  static Shared<Texture> Decoding(std::string file);
  // Rasterised for the size at which it is shown, so it stays sharp. The root element needs a width and a height.
  static Shared<Texture> FromSvg(std::string svg);
  // A picture that a camera draws into.
  static Shared<Texture> Target(int width, int height);
  // Clear white, and white wherever it is patched: only the alpha of its pixels is kept, a byte a texel, which is all
  // a page of glyphs needs.
  static Shared<Texture> White(int width, int height);
  ~Texture();

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  // Replaces the pixels, for a movie's next frame. The size may change.
  void Update(Bitmap next);
  // While its pixels are still being decoded.
  bool IsPending() const { return isPending; }
  // Decodes a pending texture on this thread, for a picture that must be whole now. False if its file is damaged.
  bool FinishDecoding();
  // Left on the device by its cache's trims: for a page of glyphs, whose atlas keeps few pages and makes room itself.
  void StayOnDevice();

  // Its forms on the device, which the device and its store keep.
  struct Uploads;

 private:
  friend class Device;
  Texture();

  int width = 0;
  int height = 0;
  // Shared with the worker that scales and filters it for the window. A white texture's holds one byte a texel.
  std::shared_ptr<const Bitmap> bitmap;
  bool isWhite = false;
  std::string svg;
  bool isTarget = false;
  bool isPending = false;
  // A picture from a file, which a window may show a few frames late. Letters and a movie's frames may not.
  bool isFromFile = false;
  // The file of a picture decoded from one. Once the device has the picture, it holds its only pixels.
  std::shared_ptr<const std::string> encoded;
  std::unique_ptr<Uploads> uploads;

  // Its file's pixels take over at the start of a later frame; until then it is pending.
  void DecodeOnWorker(const std::weak_ptr<Texture>& self);
  void Decoded(Bitmap decoded);
};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  constexpr bool operator==(const Insets&) const = default;
};

struct Sprite {
  Shared<Texture> texture;
  Rect region;    // In texels from the top left corner. Empty: the whole texture.
  Insets border;  // Nine-slice: the corners keep their size, one unit a texel.
  std::string name;

  static Shared<Sprite> Of(Shared<Texture> texture, Insets border = {});
  // Equal texts share one texture.
  static Shared<Sprite> FromSvg(const std::string& svg, Insets border = {});

  Rect Region() const;
  Vec2 Size() const { return Region().Size(); }
};

}  // namespace Lumo
