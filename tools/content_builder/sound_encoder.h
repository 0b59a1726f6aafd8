// Encodes sounds and movies with FFmpeg. The same input always gives the same bytes, so digests are stable.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sound_synth.h"

namespace Lumo::Synth {

struct Film {
  int width;
  int height;
  int frameRate;
  int frameCount;
  // Fills `rgb` (three bytes a pixel, top row first) with one frame.
  std::function<void(int frame, std::vector<uint8_t>& rgb)> paint;
};

// Ogg Vorbis.
std::string EncodeSound(const Samples& sound);

// Matroska with MPEG-4 pictures and, unless `sound` is empty, a Vorbis track.
std::string EncodeMovie(const Film& film, const Samples& sound);

}  // namespace Lumo::Synth
