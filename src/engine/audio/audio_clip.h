// A decoded sound.
#pragma once

#include <cstddef>
#include <vector>

namespace Lumo {

struct AudioClip {
  int sampleRate = 1;
  int channels = 1;            // 1 or 2
  std::vector<float> samples;  // interleaved

  // Interleaved stereo holds two samples per frame, so 96000 samples make 48000 frames; `channels`
  // divides here and must not be 0.
  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

}  // namespace Lumo
