// The server's flags of the feature tutorials.
#pragma once

#include "core/singleton.h"

namespace Lumo {

class UserTutorialManager : public Telmo::SingletonSceneAgent<UserTutorialManager> {
 public:
  // Refreshes the stored flags from the server.
  void RecordStep();
};

}  // namespace Lumo
