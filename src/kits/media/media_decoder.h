// Decodes sounds and movies with FFmpeg. Damaged data throws std::runtime_error. Usable on any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Lumo {

// The sound track of a sound or movie file's bytes; no samples when it has none.
AudioClip DecodeSound(const std::string& bytes);

struct MovieInfo {
  int width = 0;
  int height = 0;
  int totalFrames = 0;
  int framerateN = 1;
  int framerateD = 1;
};

class MovieDecoder {
 public:
  explicit MovieDecoder(std::string fileBytes);
  ~MovieDecoder();

  const MovieInfo& Info() const { return info; }
  // False after the last frame.
  bool NextFrame();
  // The current frame, four bytes a pixel, top row first.
  std::vector<uint8_t> Rgba() const;

 private:
  std::string bytes;
  std::unique_ptr<class TrackDecoder> track;
  MovieInfo info;
};

}  // namespace Lumo
