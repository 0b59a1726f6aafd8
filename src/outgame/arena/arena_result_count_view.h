// What the count-ups of the regular arena's and the cup's results share: their values count up phase by phase, a tap
// while they count sets every value at its end, and the tap after that goes on to what follows.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Lumo {

class ArenaResultCountView : public Component {
 public:
  enum class EnumAnimType { Anim, End };

  // Plays the confirm sound; skips to the end while counting, else runs onFinished.
  void OnClickScreen();
  // Every value at its end, without counting.
  virtual void SkipAnim() = 0;

  Callback<> onFinished;  // the tap once every value stands
  EnumAnimType enumAnimType = EnumAnimType::Anim;

 protected:
  static void playCountUpSE();
  static void StopCountUpSE();
  // Points that a battle brought, as the result writes them: with a plus for a gain, and a loss's as they are, 0 where
  // it found none to take.
  static std::string GainText(int points, bool withPlus);
};

}  // namespace Lumo
