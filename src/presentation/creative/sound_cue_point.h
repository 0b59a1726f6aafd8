// Plays and stops sounds for animation events. A command is "sheet,cue" or "sheet,cue,milliseconds". Each waits for
// the sound manager, and is carried out even when the presentation has gone by then.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Lumo {

class SoundCuePoint : public Component {
 public:
  void PlayBgm(const std::string& command);
  void PlaySe(const std::string& command);
  void PlayVoice(const std::string& command);
  void StopAll();
  void StopSe();
  void StopBgm();
  void StopVoice();

 protected:
  // Answers the events of those names from the animator on its object.
  void OnCreate() override;
};

bool IsSoundManagerReady();

}  // namespace Lumo
