/*
 * Paints each movie frame by frame from a few colours and sine waves, and encodes it with an
 * optional sound effect. BuildMovies turns each script line into a job, and the job's WriteMovie
 * makes one Landscape and hands its Paint to EncodeMovie as a callback. Paint depends only on the
 * time and progress it is given, so a movie comes out the same at each build. Its layers go from
 * back to front into one shared RGB buffer, and the lake copies what was painted above it, so the
 * order of the steps matters.
 */
#include "movie_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <random>

#include "sound_composer.h"
#include "sound_encoder.h"

namespace Lumo {
namespace {

using namespace Synth;
using Colour = std::array<float, 3>;

constexpr int Width = 640;
constexpr int Height = 360;
constexpr int FrameRate = 30;
// The first row of the lake. The reflection reads 3 rows up for 2 rows down, so the last row, at
// depth 109, reads row 249 - 163 = 86; a much higher horizon would make it read before the buffer.
constexpr int Horizon = 250;

Colour ParseColour(const ScriptLine& line, const std::string& hex) {
  // Checking all six digits first means that stoi below can't throw or stop early. "3a5f9e" gives
  // 58, 95, 158.
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    line.Fail("\"" + hex + "\" is not a colour like 3a5f9e");
  const auto channel = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)); };
  return {channel(0), channel(2), channel(4)};
}

Colour Mix(const Colour& from, const Colour& to, float share) {
  return {std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share), std::lerp(from[2], to[2], share)};
}

// A light rising behind drifting hills, mirrored in a lake, with sparks in the air.
class Landscape {
 public:
  explicit Landscape(const ScriptLine& line)
      : zenith(ParseColour(line, line.Option("sky", "14204a"))),
        haze(ParseColour(line, line.Option("haze", "e8907a"))),
        light(ParseColour(line, line.Option("light", "fff0c0"))),
        sparkCount(static_cast<int>(line.Number(line.Option("sparks", "50")))) {}

  void Paint(float seconds, float progress, std::vector<uint8_t>& frame) {
    // Pixel and the painting methods write through this pointer, so it must be set before any of
    // them runs.
    rgb = frame.data();
    for (int y = 0; y < Horizon; ++y) {
      const float depth = static_cast<float>(y) / Horizon;
      Fill(y, Mix(zenith, haze, depth * depth));
    }
    // The light rises fast and then slows: halfway through, progress * (2 - progress) is 0.75, so
    // it has already gone from row 205 to row 130.
    const float lightHeight = std::lerp(205.0F, 105.0F, progress * (2 - progress));
    Glow(Width / 2.0F, lightHeight, 110, 0.9F);
    // The strength of 14 saturates where nearness is above about 0.27, which makes a solid disc of
    // some 25 pixels with a soft rim inside the wide, faint glow.
    Glow(Width / 2.0F, lightHeight, 34, 14);
    // The near hills move at 16 pixels a second and the far ones at 6, which gives depth. The
    // offset of 400 keeps the two ridges from having the same shape.
    PaintHills(seconds * 6, 62, Mix(zenith, haze, 0.45F));
    PaintHills(seconds * 16 + 400, 30, Mix(zenith, haze, 0.12F));
    // The lake mirrors the finished sky and hills and covers any glow below the horizon. The
    // sparks come later, so they are not mirrored.
    PaintLake(seconds);
    PaintSparks(seconds);
  }

 private:
  uint8_t* Pixel(int x, int y) const { return rgb + (y * Width + x) * 3; }

  // Doesn't check bounds, so callers clip. With an opacity from 0 to 1 the result lies between the
  // old value and the colour and fits a byte.
  void Put(int x, int y, const Colour& colour, float opacity = 1) const {
    uint8_t* pixel = Pixel(x, y);
    for (size_t i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(pixel[i] + (colour[i] - pixel[i]) * opacity);
  }

  void Fill(int y, const Colour& colour) const {
    Put(0, y, colour);
    // Doubles the painted stretch each time, 1, 2, 4 up to 512 pixels, then copies the last 128. A
    // copy is never longer than what is done, so source and target don't overlap.
    for (int done = 1; done < Width; done *= 2)
      std::copy_n(Pixel(0, y), 3 * std::min(done, Width - done), Pixel(done, y));
  }

  void Glow(float centreX, float centreY, float radius, float strength) const {
    for (int y = std::max(0, int(centreY - radius)); y < std::min(Height, int(centreY + radius) + 1); ++y) {
      for (int x = std::max(0, int(centreX - radius)); x < std::min(Width, int(centreX + radius) + 1); ++x) {
        const float dx = float(x) - centreX;
        const float dy = float(y) - centreY;
        const float nearness = 1 - std::sqrt(dx * dx + dy * dy) / radius;
        if (nearness > 0) Put(x, y, light, std::min(1.0F, strength * nearness * nearness));
      }
    }
  }

  void PaintHills(float shift, float height, const Colour& colour) const {
    for (int x = 0; x < Width; ++x) {
      const float along = float(x) + shift;
      const float ridge = Horizon - height * (0.7F + 0.4F * std::sin(along / 83) + 0.2F * std::sin(along / 31 + 2));
      // The top pixel is covered in part, which smooths the ridge: a ridge at 200.3 paints row 200
      // with opacity 0.7.
      for (int y = int(ridge); y < Horizon; ++y) Put(x, y, colour, std::min(1.0F, float(y + 1) - ridge));
    }
  }

  void PaintLake(float seconds) const {
    for (int y = Horizon; y < Height; ++y) {
      const int depth = y - Horizon;
      // The sideways shift grows with depth, from 0 at the horizon to at most 9 pixels at the
      // bottom.
      const int ripple = int((1 + std::sin(float(depth) * 0.7F - seconds * 4)) * float(depth) / 22);
      const int mirrored = Horizon - 1 - depth * 3 / 2;
      // Fills the gap that the shift leaves at the left edge with the start of the same row.
      std::copy_n(Pixel(0, mirrored), 3 * ripple, Pixel(0, y));
      std::copy_n(Pixel(0, mirrored), 3 * (Width - ripple), Pixel(ripple, y));
    }
  }

  void PaintSparks(float seconds) const {
    // The same seed in each frame gives each spark the same column, start and size again, so that
    // only the time moves it. Changing the number or order of the draws changes all sparks.
    std::mt19937 random(1);
    for (int i = 0; i < sparkCount; ++i) {
      const auto x = float(random() % Width);
      const auto start = float(random() % Height);
      const auto size = float(3 + random() % 6);
      // Sparks rise by 15 to 40 pixels a second, large ones faster, and start again at the bottom
      // after leaving the top.
      const float y = Height - std::fmod(start + seconds * size * 5, float(Height));
      Glow(x + 8 * std::sin(seconds + start), y, size, 1.1F + 0.7F * std::sin(seconds * 5 + x));
    }
  }

  Colour zenith;
  Colour haze;
  Colour light;
  int sparkCount;
  uint8_t* rgb = nullptr;
};

// "NAME SECONDS [notes]"
void WriteMovie(const ScriptLine& line, const std::filesystem::path& file) {
  const float length = line.Number(line.Word(1));
  Landscape landscape(line);
  // Even a movie of length 0 gets one frame; 2.5 seconds give 75.
  const Film film{Width, Height, FrameRate, std::max(1, static_cast<int>(std::lround(length * FrameRate))),
                  [&](int frame, std::vector<uint8_t>& rgb) {
                    const float seconds = static_cast<float>(frame) / FrameRate;
                    landscape.Paint(seconds, seconds / std::max(length, 0.1F), rgb);
                  }};
  Samples sound = line.words.size() > 2 ? ComposeEffect(line, 2) : Samples{};
  // Cuts sound that outlasts the pictures; shorter sound is not padded.
  sound.resize(std::min(sound.size(), static_cast<size_t>(length * SampleRate)));
  if (!(std::ofstream(file, std::ios::binary) << EncodeMovie(film, sound))) line.Fail("cannot write " + file.string());
}

}  // namespace

void BuildMovies(const std::filesystem::path& contentDir, const std::filesystem::path& outDir) {
  std::vector<BuildJob> jobs;
  for (const ScriptLine& line : ReadScripts(contentDir / "movies", ".movies")) {
    const std::filesystem::path file = outDir / "served/Common/Asset/Movie" / (line.Word(0) + ".usm");
    if (std::ranges::any_of(jobs, [&](const BuildJob& job) { return job.outputs[0] == file; }))
      line.Fail("this movie is described twice");
    // The job runs after this loop has ended, so it keeps copies of the line and the path.
    jobs.push_back({line.text, {file}, [line, file] { WriteMovie(line, file); }});
  }
  RunJobs(jobs, outDir / "stamps/movies");
}

}  // namespace Lumo
