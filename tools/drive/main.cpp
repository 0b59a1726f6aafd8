// lumo-drive: plays a journey against the real client and the real local server. See docs/journeys.md.
#include <stdlib.h>

#include <iostream>

#include "app/application.h"
#include "base/date_time.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace {

using namespace Lumo;

constexpr const char* kUsage =
    "usage: lumo-drive [--data DIR] [--seed N] [--account fresh|veteran] [--window] [--developer] [FILE]";

int Supervise(const std::vector<std::string>& arguments, const std::filesystem::path& scratchFolder) {
  Drive::Supervisor supervisor;
  Drive::ClientSetup& setup = supervisor.clientSetup;
  setup.dataFolder = scratchFolder;
  setup.contentFolder = DefaultContentFolder();
  setup.time = DateTime(2026, 6, 10, 3, 0, 0, DateTimeKind::Utc);
  std::filesystem::path journey;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (name == "--data" && hasValue) {
      setup.dataFolder = std::filesystem::absolute(arguments[++i]);
    } else if ((name == "--seed" || name == "--account") && hasValue) {
      Drive::Step<Drive::Supervisor>::Run(supervisor, name.substr(2) + " " + arguments[++i]);
    } else if (name == "--window") {
      setup.window = true;
    } else if (name == "--developer") {
      setup.developer = true;
    } else if (!name.starts_with('-') && journey.empty()) {
      journey = name;
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  supervisor.serverOptions.dataFolder = setup.dataFolder;
  supervisor.serverOptions.contentFolder = setup.contentFolder;
  Drive::Script script(journey);
  return supervisor.Play(script);
}

// A folder of its own, new for each run. One named after the process could be a folder that a killed run left behind,
// whose player and server this run would then take up.
std::filesystem::path MakeScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lumo-drive-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a scratch folder in " + pattern);
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  WallClock::SettleMachineZone();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::filesystem::path scratchFolder;
  int status = 0;
  try {
    if (arguments.size() == 2 && arguments[0] == "--client") {
      Drive::Client::Serve(str::ParseInt(arguments[1]));
    } else {
      scratchFolder = MakeScratchFolder();
      status = Supervise(arguments, scratchFolder);
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    status = 1;
  }
  if (!scratchFolder.empty()) std::filesystem::remove_all(scratchFolder);
  return status;
}
