// lumo: the game in a window. It finds its server through settings.json in the data folder.
#include <iostream>

#include "app/application.h"
#include "base/crypto.h"
#include "base/date_time.h"
#include "base/random.h"
#include "engine/render/window.h"
#include "engine/scene/host.h"
#include "engine/storage/folders.h"

int main(int argc, char** argv) {
  using namespace Lumo;
  WallClock::SettleMachineZone();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Either no arguments or exactly the pair --data DIR is accepted; --data alone gives the usage
  // text and exit code 2.
  if (!arguments.empty() && (arguments.size() != 2 || arguments[0] != "--data")) {
    std::cerr << "usage: lumo [--data DIR]\n";
    return 2;
  }
  try {
    // Eight random bytes become sixteen hexadecimal digits, which exactly fill the 64 bits that
    // stoull returns.
    Random::Host() = Random(std::stoull(ToHex(RandomBytes(8)), nullptr, 16));
    Window window("Lumo");
    StartApplication(arguments.empty() ? Folders::DefaultRoot() : std::filesystem::absolute(arguments[1]),
                     DefaultContentFolder());
    window.Run();
    // Runs once the window's loop has ended, while the window object still exists.
    Host::Shutdown();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
