// The opening tutorial's steps.
#pragma once

#include "core/singleton.h"

namespace Lumo {

class TutorialManager : public Telmo::SingletonSceneAgent<TutorialManager> {
 public:
  static bool isTutorial() {
    Unbuilt();
    return false;
  }
};

}  // namespace Lumo
