// A small synthesiser: a few soft instruments playing notes onto a mono track.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Lumo::Synth {

constexpr int SampleRate = 24000;
using Samples = std::vector<float>;

enum class Instrument { Bell, Pluck, Flute, Pad, Bass, Brass, Noise, Wind, Drum };

// Pitches are in semitones, 60 being middle C. A note glides from `pitch` to `endPitch`.
struct Note {
  Instrument instrument;
  float pitch;
  float endPitch;
  float seconds;

  auto operator<=>(const Note&) const = default;
};

// One sung vowel (0 to 4: a, i, u, e, o), the unit that voices are made of.
Samples SingVowel(int vowel, float pitch, float endPitch, float seconds);

class Track {
 public:
  void Play(const Note& note, float startSeconds, float gain);
  void Add(const Samples& sound, float startSeconds, float gain);
  void AddEcho(float delaySeconds, float feedback);
  // Cuts the track to that length and lets what rings beyond it sound at the start, so it loops cleanly.
  void WrapAt(float seconds);
  // The samples, scaled so that the loudest is `peak`.
  Samples Finish(float peak) const;

 private:
  Samples samples;
  std::map<Note, Samples> rendered;
};

}  // namespace Lumo::Synth
