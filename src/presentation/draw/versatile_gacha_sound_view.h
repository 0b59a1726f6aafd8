// The draw presentation asks for its sounds by kind; this view knows their cues.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace Lumo {

enum class PlaySeType {
  BackgroundWind = 10,
  FlickSound = 20,
  WandFlash = 30,
  LesserLightning = 51,
  Lightning = 52,
  CRTMonitorOff = 55,
  JinglePickupMovie = 56,
  CloudsClear = 60,
  OpenCard = 70,
  CutInRareCard = 71,
  OpenCardAll = 80,
  JingleThreeStarred = 103,
  JingleFourStarred = 104,
  JingleFiveStarred = 105,
};

enum class PlayVoiceType {
  IntroAldric = 101,
  IntroMaelis = 111,
  PrevChantMaelis = 200,
  ChantAldric = 201,
  ChantMaelis = 211,
  FireAldric = 301,
  FireMaelis = 311
};

// Stands between an animator's events and the sound view.
class VersatileGachaSoundEventer : public Component {
 public:
  Event<PlaySeType> OnPlaySe, OnStopSe;
  Event<PlayVoiceType> OnPlayVoice;

  void PlayGachaSe(PlaySeType type) const { OnPlaySe(type); }
  void StopGachaSe(PlaySeType type) const { OnStopSe(type); }
  void PlayGachaVoice(PlayVoiceType type) const { OnPlayVoice(type); }
};

class VersatileGachaSoundView : public Component {
 public:
  struct SoundParam {
    std::string cueSheetName, cueName;
  };

  // Listens to the eventers under its object, once.
  void Setup();
  void ResetEvent();
  static std::optional<SoundParam> GetSeData(PlaySeType type);
  static void OnPlaySe(PlaySeType type);
  // Both times are milliseconds.
  static void PlaySeFrom(PlaySeType type, int offset, float fadeIn);
  static void OnStopSe(PlaySeType type, float fadeTime);
  static void OnPlayVoice(PlayVoiceType type);

 private:
  static void StopBriskly(PlaySeType type) { OnStopSe(type, 0.2f); }

  std::vector<Ref<VersatileGachaSoundEventer>> eventers;
  bool isInitialized = false;
};

}  // namespace Lumo
