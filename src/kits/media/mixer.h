// Everything that sounds, on the game's clock: playbacks with their envelopes, and the categories that group them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace Lumo {

// One sounding clip. It is heard for as long as its owner keeps it.
class Playback {
 public:
  struct Options {
    std::string name = {};
    std::string category = {};
    bool loop = false;
    double startSeconds = 0;
    float attackSeconds = 0;
    float releaseSeconds = 0;
  };

  explicit Playback(Options chosen) : options(std::move(chosen)), position(options.startSeconds) {}

  // Time stands still until the clip has been decoded and is given here.
  void Begin(std::shared_ptr<const AudioClip> decoded);
  bool HasBegun() const { return clip != nullptr; }
  bool HasEnded() const { return ended; }
  double Seconds() const { return position; }
  // The root mean square of what is sounding now, before the category's volume.
  float Level() const;

  void SetVolume(float value);
  void SetPaused(bool value);

 private:
  friend class Mixer;

  void Advance(float seconds);
  void Release();
  float Envelope() const;
  float Gain() const;
  void UpdateChannel();

  Options options;
  std::shared_ptr<const AudioClip> clip;
  std::unique_ptr<AudioChannel> channel;
  double position;
  float volume = 1;
  float releaseLeft = 0;
  bool paused = false;
  bool releasing = false;
  bool ended = false;
};

class Mixer {
 public:
  struct Category {
    float volume = 1;
    bool muted = false;
    int cueLimit = 0;  // beyond it the oldest playback is released; 0 for no limit
  };

  // Replaces the categories by those of a settings file. A missing or damaged file is logged and declares none.
  static void RegisterSettings(const std::string& path);
  static void UnregisterSettings();
  // An undeclared category starts at the defaults.
  static Category& GetCategory(const std::string& name);

  static std::shared_ptr<Playback> Play(Playback::Options options);
  // Called once a frame.
  static void Advance(float seconds);
  // The names of the playbacks that can be heard now, oldest first.
  static std::vector<std::string> Audible();
};

}  // namespace Lumo
