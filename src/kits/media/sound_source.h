// The registered cue sheets, and the component that plays one of their cues.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "kits/media/cue_sheet.h"

namespace Lumo {

class Playback;

// There is one. A sound that is playing outlasts the removal of its sheet.
class MdwAudioRoot : public Component {
 public:
  static void AddCueSheet(const std::string& name, const std::string& acbFile, const std::string& awbFile);
  static void RemoveCueSheet(const std::string& name);
  // Null when it is not registered.
  static Shared<CueSheet> GetCueSheet(const std::string& name);
  static SharedList<CueSheet> CueSheets();

 protected:
  void OnDestroy() override;
};

class MdwSoundSource : public Component {
 public:
  enum class Status { Stop, Prep, Playing, PlayEnd, Error };

  std::string cueSheet;
  int startTime = 0;  // this and the next two in milliseconds
  float attackTime = 0;
  float releaseTime = 0;
  bool androidUseLowLatencyVoicePool = false;  // every sound has the same latency here

  // An unknown cue or a damaged wave is logged and gives the error status.
  void Play(const std::string& cueName);
  void Stop();
  void Pause(bool paused);
  void SetVolume(float value);

  Status GetStatus() const;
  int64_t TimeMs() const;
  float Level() const;

 protected:
  void OnDestroy() override { Stop(); }

 private:
  void Decode(const Shared<CueSheet>& sheet, const Cue& cue);
  void Fail(const std::string& cueName, const std::string& reason);

  std::shared_ptr<Playback> playback;
  float volume = 1;
  bool isPaused = false;
  bool hasFailed = false;
};

}  // namespace Lumo
