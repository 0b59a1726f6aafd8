/*
 * Computes mono sound sample by sample. Render makes a note from a sum of sine harmonics or from
 * noise through a Resonator, and shapes it with an envelope; SingVowel sends a buzz through two
 * resonators instead. A Track mixes such sounds at their start times and grows as needed. AddEcho
 * belongs before WrapAt, which folds the tail into the loop, and Finish gives a scaled copy.
 */
#include "sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace Lumo::Synth {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

// The first harmonic decides the kind of sound: above zero Render uses Tone, otherwise filtered
// noise.
struct Timbre {
  std::array<float, 4> harmonics;  // all zero: filtered noise
  float attack;                    // seconds
  float decay;                     // per second
  float release;                   // seconds after the note's end
  float vibrato;                   // share of the frequency
};

Timbre TimbreOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::Bell:
      return {{1, 0.2F, 0, 0.12F}, 0.003F, 5, 0.3F, 0};
    case Instrument::Pluck:
      return {{1, 0.45F, 0.2F, 0.1F}, 0.004F, 7, 0.12F, 0};
    case Instrument::Flute:
      return {{1, 0.2F, 0.06F, 0}, 0.04F, 0.6F, 0.12F, 0.005F};
    case Instrument::Pad:
      return {{1, 0.4F, 0.2F, 0.08F}, 0.25F, 0.2F, 0.45F, 0.002F};
    case Instrument::Bass:
      return {{1, 0.5F, 0.15F, 0}, 0.008F, 2, 0.06F, 0};
    case Instrument::Brass:
      return {{1, 0.6F, 0.4F, 0.22F}, 0.025F, 0.8F, 0.1F, 0.004F};
    case Instrument::Noise:
      return {{}, 0.003F, 9, 0.05F, 0};
    case Instrument::Wind:
      return {{}, 0.2F, 0.1F, 0.3F, 0};
    case Instrument::Drum:
      return {{1, 0.1F, 0, 0}, 0.002F, 14, 0.05F, 0};
  }
  return {};
}

size_t ToSamples(float seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

// Twelve semitones double the frequency: pitch 69 gives 440 Hz and 81 gives 880 Hz.
float Frequency(float pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// Rises linearly over the attack, decays exponentially throughout and fades linearly once
// `seconds` has passed. A Bell of 1 second has a release of 0.3, so at 1.15 seconds the fade
// stands at one half. Attack and release are divisors and must be above zero.
float Envelope(const Timbre& timbre, float time, float seconds) {
  const float rise = std::min(1.0F, time / timbre.attack);
  const float fall = std::clamp(1 - (time - seconds) / timbre.release, 0.0F, 1.0F);
  return rise * fall * std::exp(-timbre.decay * time);
}

// A two-pole filter that rings at one frequency.
struct Resonator {
  float previous = 0;
  float beforePrevious = 0;

  // Each output depends on the last two, so calls must follow sample order and each sound needs
  // its own Resonator. A wider bandwidth shrinks the radius, and the ringing dies away sooner.
  float Pass(float input, float frequency, float bandwidth) {
    const float radius = std::exp(-Turn / 2 * bandwidth / SampleRate);
    // The cap, 10800 Hz at this sample rate, keeps the angle below half a turn, beyond which a
    // sampled tone folds back.
    const float angle = Turn * std::min(frequency / SampleRate, 0.45F);
    const float output = (1 - radius) * 2 * std::sin(angle) * input + 2 * radius * std::cos(angle) * previous -
                         radius * radius * beforePrevious;
    beforePrevious = previous;
    previous = output;
    return output;
  }
};

float Tone(const Timbre& timbre, float phase, float frequency) {
  float value = 0;
  float multiple = 1;
  for (const float strength : timbre.harmonics) {
    // Harmonics from half the sample rate up would return as false lower tones. At 5000 Hz the
    // second is kept and the third, 15000 Hz, is dropped.
    if (strength > 0 && frequency * multiple < SampleRate / 2.0F) value += strength * std::sin(Turn * phase * multiple);
    multiple += 1;
  }
  return value;
}

Samples Render(const Note& note) {
  const Timbre timbre = TimbreOf(note.instrument);
  Samples sound(ToSamples(note.seconds + timbre.release));
  // The default seed makes a noise note come out the same in every run.
  std::minstd_rand noise;
  Resonator filter;
  float phase = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    const float time = static_cast<float>(i) / SampleRate;
    // Limiting the share to 1 holds `endPitch` during the release.
    const float frequency = Frequency(std::lerp(note.pitch, note.endPitch, std::min(1.0F, time / note.seconds)));
    // The phase, in turns, is summed step by step because the frequency changes on the way;
    // multiplying frequency by time would bend the glide.
    phase += frequency * (1 + timbre.vibrato * std::sin(Turn * 5 * time)) / SampleRate;
    // Dropping whole turns keeps the float precise and changes no harmonic, as each is a whole
    // multiple.
    phase -= std::floor(phase);
    const float value = timbre.harmonics[0] > 0
                            ? Tone(timbre, phase, frequency)
                            : filter.Pass(static_cast<float>(noise() % 2001) / 250 - 4, frequency, frequency * 0.6F);
    sound[i] = value * Envelope(timbre, time, note.seconds);
  }
  return sound;
}

}  // namespace

Samples SingVowel(int vowel, float pitch, float endPitch, float seconds) {
  static constexpr std::array<std::array<float, 2>, 5> Formants{
      {{850, 1400}, {350, 2600}, {400, 1400}, {550, 2200}, {520, 900}}};
  // A negative vowel becomes a huge index, so `at` throws for it just as for one above 4.
  const auto [low, high] = Formants.at(static_cast<size_t>(vowel));
  const Timbre shape{{}, 0.015F, 2, 0.03F, 0};
  Samples sound(ToSamples(seconds + shape.release));
  Resonator throat;
  Resonator mouth;
  float phase = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    const float time = static_cast<float>(i) / SampleRate;
    // The share is not limited here, so the pitch goes on gliding through the short release.
    phase += Frequency(std::lerp(pitch, endPitch, time / seconds)) / SampleRate;
    phase -= std::floor(phase);
    // A sawtooth from -1 to 1 is rich in overtones, and the resonators bring out those near the
    // vowel's two frequencies.
    const float buzz = 2 * phase - 1;
    const float value =
        0.4F * std::sin(Turn * phase) + throat.Pass(buzz, low, 160) + 0.6F * mouth.Pass(buzz, high, 220);
    sound[i] = value * Envelope(shape, time, seconds);
  }
  return sound;
}

void Track::Play(const Note& note, float startSeconds, float gain) {
  // The key holds everything Render depends on, so a repeated note is rendered once; start and
  // gain come in later, in Add.
  auto [entry, isNew] = rendered.try_emplace(note);
  if (isNew) entry->second = Render(note);
  Add(entry->second, startSeconds, gain);
}

void Track::Add(const Samples& sound, float startSeconds, float gain) {
  const size_t start = ToSamples(startSeconds);
  samples.resize(std::max(samples.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) samples[start + i] += sound[i] * gain;
}

void Track::AddEcho(float delaySeconds, float feedback) {
  const size_t delay = ToSamples(delaySeconds);
  samples.resize(samples.size() + 3 * delay);
  // Going forwards reads samples that already hold an echo, so one pass makes a fading series: a
  // feedback of 0.5 gives copies at 0.5, 0.25 and 0.125. The three added delays make room for
  // them.
  for (size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * feedback;
}

void Track::WrapAt(float seconds) {
  const size_t length = ToSamples(seconds);
  // With a length of 24000, sample 30000 is added to sample 6000.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

Samples Track::Finish(float peak) const {
  // Starting above zero keeps a silent track from being divided by zero.
  float loudest = 1e-6F;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  Samples scaled = samples;
  for (float& sample : scaled) sample *= peak / loudest;
  return scaled;
}

}  // namespace Lumo::Synth
