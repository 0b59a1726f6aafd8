// The loudspeaker. It only makes sound: how long something plays is decided on the game's clock by whoever holds the
// channel, so the game runs the same when there is no device.
#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace Lumo {

class AudioOutput {
 public:
  static constexpr int SampleRate = 48000;

  // Called by a host that wants sound. Without a usable device the output stays silent.
  static void Open();
  static void Close();
  static void SetSuspended(bool suspended);

  // Overwrites `stereo` with the next frames of all channels. The device calls it on its own thread.
  static void Render(std::span<float> stereo);
};

// A clip that sounds for as long as this object lives.
class AudioChannel {
 public:
  AudioChannel(std::shared_ptr<const AudioClip> clip, double startSeconds, bool loop, float gain);
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  void Set(float gain, bool paused);

  struct Voice;

 private:
  std::shared_ptr<Voice> voice;
};

}  // namespace Lumo
