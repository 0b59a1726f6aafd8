// The composition root: gives the framework's services the game's configuration, and starts the outside services.
#pragma once

namespace Lumo {

struct AppConfig {
  // Whoever calls first does the work.
  static void Initilize();
  // Binds what depends on which servers are used; the title's review switch does it again.
  static void BindServerEnvironment();
};

}  // namespace Lumo
