/*
 * Mixes the playing clips into one stereo float stream, which SDL's audio thread pulls through
 * FeedDevice and Render. A channel and the global speaker share each Voice: the channel's owner
 * sets the target gain and the flags, the mixer advances position and gain, and one mutex guards
 * both sides. While a device is open, a destroyed channel only marks its voice, and the next
 * Render removes it.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "base/engine_log.h"

namespace Lumo {

struct AudioChannel::Voice {
  std::shared_ptr<const AudioClip> clip;
  double position;  // in the clip's frames
  bool loop;
  float gain;
  float targetGain;
  bool paused = false;
  bool dropped = false;
};

namespace {

using Voice = AudioChannel::Voice;

struct Speaker {
  std::mutex mutex;
  std::vector<std::shared_ptr<Voice>> voices;
  SDL_AudioDeviceID device = 0;
};

// Never destroyed: channels and the device's thread may outlive static destruction.
Speaker& TheSpeaker() {
  static auto& speaker = *new Speaker;
  return speaker;
}

// The gain glides to its target across the block, so that changes do not click.
void Mix(Voice& voice, std::span<float> stereo) {
  const AudioClip& clip = *voice.clip;
  const size_t frames = clip.Frames();
  const auto channels = static_cast<size_t>(clip.channels);
  // Clip frames per output frame: a clip at 24000 Hz advances by 0.5, so every second output frame
  // falls halfway between two clip frames and is interpolated.
  const double step = static_cast<double>(clip.sampleRate) / AudioOutput::SampleRate;
  // The span counts floats, two per frame, hence the factor 2: over 2048 floats a change from 0 to
  // 1 adds 1/1024 per frame.
  const float gainStep = 2 * (voice.targetGain - voice.gain) / static_cast<float>(stereo.size());
  for (size_t out = 0; out + 1 < stereo.size() && frames > 0; out += 2) {
    if (voice.position >= static_cast<double>(frames)) {
      // A clip that has ended adds nothing more, but its voice stays listed until its channel is
      // destroyed.
      if (!voice.loop) break;
      // The remainder keeps the fraction, so a loop of 100 frames at 100.5 goes on at 0.5; it also
      // brings a start far past the end back into the clip.
      voice.position = std::fmod(voice.position, static_cast<double>(frames));
    }
    const auto frame = static_cast<size_t>(voice.position);
    const auto between = static_cast<float>(voice.position - static_cast<double>(frame));
    for (size_t side = 0; side < 2; ++side) {
      const float here = clip.samples[frame * channels + side % channels];
      // The wrap keeps the read inside the clip at its last frame and joins a loop's end to its
      // start. For mono, `side % channels` is 0 on both sides.
      const float next = clip.samples[(frame + 1) % frames * channels + side % channels];
      stereo[out + side] += (here + (next - here) * between) * voice.gain;
    }
    voice.position += step;
    voice.gain += gainStep;
  }
  // Lands exactly on the target despite rounding, and also when the clip ended early in the block.
  voice.gain = voice.targetGain;
}

// The sound library that SDL speaks to on Linux writes every complaint to the terminal: eight lines at each start of a
// machine without a sound card. The game says once that it plays silently instead.
void IgnoreSoundLibrary(const char*, int, const char*, int, const char*, ...) {}  // NOLINT(cert-dcl50-cpp)
constexpr char kSilent[] = "There is no sound device: the game plays silently.";

void FeedDevice(void*, Uint8* stream, int bytes) {
  AudioOutput::Render({reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
}

}  // namespace

void AudioOutput::Open() {
  if (TheSpeaker().device != 0) return;
  snd_lib_error_set_handler(&IgnoreSoundLibrary);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return EngineLog::Info(kSilent);
  SDL_AudioSpec wanted{};
  wanted.freq = SampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = FeedDevice;
  // With no changes allowed, SDL converts for the hardware itself, so the callback can rely on
  // float stereo at SampleRate.
  TheSpeaker().device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (TheSpeaker().device == 0) return EngineLog::Info(kSilent);
  // SDL opens a device paused; without this the callback would not run.
  SetSuspended(false);
}

void AudioOutput::Close() {
  // The mutex is not held here: closing waits for a running callback, which itself needs the mutex
  // in Render.
  if (TheSpeaker().device != 0) SDL_CloseAudioDevice(TheSpeaker().device);
  TheSpeaker().device = 0;
}

void AudioOutput::SetSuspended(bool suspended) {
  if (TheSpeaker().device != 0) SDL_PauseAudioDevice(TheSpeaker().device, suspended ? 1 : 0);
}

void AudioOutput::Render(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.0F);
  const std::scoped_lock lock(TheSpeaker().mutex);
  for (const auto& voice : TheSpeaker().voices)
    if (!voice->paused) Mix(*voice, stereo);
  // Erased only after mixing, so that a dropped voice gets its fade to 0; a paused one goes
  // without it.
  std::erase_if(TheSpeaker().voices, [](const auto& voice) { return voice->dropped; });
  // Clamped after the sum: two voices at 0.8 add up to 1.6 and leave as 1.
  for (float& sample : stereo) sample = std::clamp(sample, -1.0F, 1.0F);
}

AudioChannel::AudioChannel(std::shared_ptr<const AudioClip> clip, double startSeconds, bool loop, float gain) {
  // Reads the clip before the next line moves it away. A negative start counts as 0.
  const double position = std::max(0.0, startSeconds) * clip->sampleRate;
  voice = std::make_shared<Voice>(Voice{std::move(clip), position, loop, gain, gain});
  const std::scoped_lock lock(TheSpeaker().mutex);
  TheSpeaker().voices.push_back(voice);
}

AudioChannel::~AudioChannel() {
  const std::scoped_lock lock(TheSpeaker().mutex);
  voice->targetGain = 0;
  voice->dropped = true;  // it fades out in the device's next block
  // Without a device no callback comes to remove the voice, so it is removed here.
  if (TheSpeaker().device == 0) std::erase(TheSpeaker().voices, voice);
}

void AudioChannel::Set(float gain, bool paused) {
  const std::scoped_lock lock(TheSpeaker().mutex);
  voice->targetGain = gain;
  // A paused voice is not mixed, so its position and gain stand still, and a new gain is glided to
  // after it resumes.
  voice->paused = paused;
}

}  // namespace Lumo
