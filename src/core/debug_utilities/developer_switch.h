// The one switch behind which the developers' tools sit: their browsers, the battle console and the speed view. It is
// off in every player's game; only the drive tool turns it on, before the game starts.
#pragma once

namespace Lumo {

class DeveloperSwitch {
 public:
  static bool IsOn();
  // Also opens the developers' scenes and templates of the catalogue.
  static void TurnOn();
};

}  // namespace Lumo
