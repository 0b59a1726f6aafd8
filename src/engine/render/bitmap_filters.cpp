/*
 * Works on pixels of four bytes with alpha last. Halving builds a new bitmap and weights colour by
 * alpha; toning, whitening and bleeding change the colour bytes in place and leave alpha as it
 * was, so the visible shape stays the same.
 */
#include "engine/render/bitmap_filters.h"

#include <algorithm>
#include <cstring>

namespace Lumo {
namespace {

Bitmap HalvedOnce(const Bitmap& from) {
  // Rounds up, so 5 by 3 becomes 3 by 2, and a side of 1 stays 1 however often it is halved.
  Bitmap to{(from.width + 1) / 2, (from.height + 1) / 2};
  to.pixels.resize(PixelBytes(to.width, to.height));
  uint8_t* out = to.pixels.data();
  for (int y = 0; y < to.height; ++y) {
    for (int x = 0; x < to.width; ++x, out += 4) {
      int sum[4] = {};
      for (int corner = 0; corner < 4; ++corner) {
        const size_t row = std::min(2 * y + corner / 2, from.height - 1);
        // Corners past an odd edge repeat the last row or column: at width 5, x = 2 reads column 4
        // twice.
        const uint8_t* in = from.pixels.data() + 4 * (row * from.width + std::min(2 * x + corner % 2, from.width - 1));
        // Weighting by alpha keeps invisible pixels from darkening the result: one opaque red
        // pixel among three clear ones gives red 65025 / 255 = 255 with alpha 63, not red 63.
        for (int channel = 0; channel < 3; ++channel) sum[channel] += in[channel] * in[3];
        sum[3] += in[3];
      }
      // Four invisible pixels have an alpha sum of 0, so the division is skipped for them.
      for (int channel = 0; channel < 3 && sum[3] > 0; ++channel)
        out[channel] = static_cast<uint8_t>(sum[channel] / sum[3]);
      out[3] = static_cast<uint8_t>(sum[3] / 4);
    }
  }
  return to;
}

}  // namespace

Bitmap Halved(Bitmap bitmap, int times) {
  for (; times > 0; --times) bitmap = HalvedOnce(bitmap);
  return bitmap;
}

Color WithTone(Color color, Tone tone) {
  if (tone == Tone::Normal) return color;
  const float light = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  if (tone == Tone::Negative) return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
  if (tone == Tone::GrayNegative) return {1 - light, 1 - light, 1 - light, color.a};
  if (tone == Tone::Gray) return {light, light, light, color.a};
  // The remaining tone tints the gray warm: white becomes 1, 0.95, 0.72. Only red has a factor
  // above 1 and needs the clamp.
  return {Clamp01(light * 1.15f), light * 0.95f, light * 0.72f, color.a};
}

void ApplyTone(Bitmap& bitmap, Tone tone) {
  for (size_t at = 0; tone != Tone::Normal && at < bitmap.pixels.size(); at += 4) {
    uint8_t* pixel = &bitmap.pixels[at];
    const Color toned = WithTone(Color::Bytes(pixel[0], pixel[1], pixel[2]), tone);
    // The cast drops the fraction, so 0.5 is stored as 127.
    pixel[0] = static_cast<uint8_t>(Clamp01(toned.r) * 255);
    pixel[1] = static_cast<uint8_t>(Clamp01(toned.g) * 255);
    pixel[2] = static_cast<uint8_t>(Clamp01(toned.b) * 255);
  }
}

void Whiten(Bitmap& bitmap) {
  for (size_t at = 0; at < bitmap.pixels.size(); at += 4) std::memset(&bitmap.pixels[at], 255, 3);
}

// Only invisible pixels change, and they take their colour from visible ones, so each takes that of the first visible
// neighbour of below, above, right and left. Away from the first and last rows no neighbour lies outside the pixels,
// and the neighbours are looked at without bounds: a page of glyphs is mostly invisible pixels, and every picture of
// the window passes through here.
void BleedColors(Bitmap& bitmap) {
  const ptrdiff_t size = std::ssize(bitmap.pixels), pitch = 4 * bitmap.width;
  uint8_t* pixels = bitmap.pixels.data();
  // The bounds are tested before the alpha is read, so an offset outside the bitmap counts as
  // invisible.
  const auto isVisible = [&](ptrdiff_t at) { return at >= 0 && at < size && pixels[at + 3] != 0; };
  const auto bleedChecked = [&](ptrdiff_t at) {
    for (const ptrdiff_t from : {at + pitch, at - pitch, at + 4, at - 4}) {
      if (isVisible(from)) {
        std::memcpy(pixels + at, pixels + from, 3);
        return;
      }
    }
  };
  // The inner range begins one row and one pixel in and ends as far before the end, so all four
  // neighbours exist: 10 by 10 pixels give offsets 44 to 356 of 400. In a bitmap of a single row
  // `innerStart` is capped at `size`, and the checked loop does everything.
  const ptrdiff_t innerStart = std::min(size, pitch + 4), innerEnd = std::max(innerStart, size - pitch - 4);
  ptrdiff_t at = 0;
  for (; at < innerStart; at += 4) {
    if (pixels[at + 3] == 0) bleedChecked(at);
  }
  for (; at < innerEnd; at += 4) {
    if (pixels[at + 3] != 0) continue;
    const uint8_t* from = pixels[at + pitch + 3] != 0   ? pixels + at + pitch
                          : pixels[at - pitch + 3] != 0 ? pixels + at - pitch
                          : pixels[at + 4 + 3] != 0     ? pixels + at + 4
                          : pixels[at - 4 + 3] != 0     ? pixels + at - 4
                                                        : nullptr;
    // Alpha stays 0, so a pixel coloured here never serves as a source, and the colour spreads by
    // one pixel only, whatever the order of the walk.
    if (from) std::memcpy(pixels + at, from, 3);
  }
  // Goes on from where the inner loop stopped, since the last row has no neighbours at `at +
  // pitch`.
  for (; at < size; at += 4) {
    if (pixels[at + 3] == 0) bleedChecked(at);
  }
}

}  // namespace Lumo
