// One pooled player for one sound at a time: it registers the sheet, plays the cue, fades it out and frees itself.
#pragma once

#include <string>
#include <vector>

#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

class MdwSoundSource;

class MdwSoundObject : public Component {
 public:
  struct Request {
    MdwSoundMng::iType type = MdwSoundMng::iType::Se;
    std::string sheet;
    std::string cue;
    std::string SoundFullPath;
    int offset_mirisec = 0;
    float fadeInMiriSec = 0;
    float fadeOutMiriSec = 0;
    bool isReadStremingAssets = false;
    bool isCueSheetRemoveIfStop = false;
    bool isLowLatency = false;
  };

  bool nowUsing = false;     // from its hand-out to the end of its stop
  bool isPlayStart = false;  // from the start of its cue to the end of its stop
  bool IsStopRequest = false;
  Ref<MdwSoundSource> SoundSource;
  MdwSoundMng::iType Type = MdwSoundMng::iType::Bgm;
  std::string Sheet;
  std::string Cue;
  std::vector<float> levels = std::vector<float>(17);  // of a spectrum analyser, which no play asks for

  void Init(const Request& chosen);
  Routine Play() { return PlayTime(-1); }
  Routine PlayTime(int time);
  void StopRequest(float fadeTime = 0);
  Routine StopRequestCo(float fadeTime = 0.5f);
  // Restarts the cue that many seconds further on.
  void SkipTime(float time);

  bool IsPlayed() const;
  bool IsStop() const { return IsStopRequest && !IsFading(); }
  bool IsLevelAnalyze() const { return hasLevelMeter; }
  int64_t getCurrentMusicPlayTime() const;
  // -1 unless this is a voice with a level meter.
  float GetCurrentVoiceVolume() const;

 private:
  void OnFrame() override;
  bool IsFading() const { return fadeoutVolumeTime != 0 && curFadeoutVolumeTime < fadeoutVolumeTime; }
  std::string ListEntry() const { return Sheet + "," + Cue; }
  void StartCue(int time);
  void Release();

  Request request;
  RoutineHandle preparing;
  float fadeoutVolumeTime = 0;
  float curFadeoutVolumeTime = 0;
  bool hasLevelMeter = false;
};

// Plays one configured sound when a layout's event calls it.
class MdwSoundPlayer : public Component {
 public:
  std::string sheetName;
  std::string cueName;
  MdwSoundMng::iType soundType = MdwSoundMng::iType::Se;

  void PlaySound() { MdwSoundMng::Instance()->PlaySound(soundType, sheetName, cueName); }
};

}  // namespace Lumo
