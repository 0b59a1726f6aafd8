// lumo-drive: plays a journey against the real client and the real local server. See docs/journeys.md.
#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "app/application.h"
#include "base/date_time.h"
#include "base/strings.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace {

using namespace Lumo;

constexpr const char* kUsage =
    "usage: lumo-drive [--data DIR] [--shots DIR] [--seed N] [--battle-seed N] [--account fresh|veteran] [--size WxH] "
    "[--window] [--developer] [FILE]\n       lumo-drive --steps   prints every step and what it does";

// A folder of its own, new for each run, that holds the data folder and the pictures. One named after the process could
// be a folder that a killed run left behind, whose player and server this run would then take up. The data goes with
// the run; the folder stays only when pictures were taken into it, and says so.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumo-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a scratch folder in " + pattern);
    path = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path / "data", error);
    if (!std::filesystem::remove(path, error)) std::cerr << "Pictures of the run are in " << path.string() << '\n';
  }

  std::filesystem::path path;
};

// "--size WxH" starts the game at that size, as a device of that screen, so that a journey can be played at each.
void ReadSize(const std::string& text, Drive::ClientSetup& setup) {
  const std::vector<std::string> parts = str::Split(text, "x");
  const std::optional<int> width = parts.size() == 2 ? str::TryParseInt(parts[0]) : std::nullopt;
  const std::optional<int> height = parts.size() == 2 ? str::TryParseInt(parts[1]) : std::nullopt;
  if (!width || !height || *width < 1 || *height < 1) throw std::invalid_argument(kUsage);
  setup.width = *width;
  setup.height = *height;
}

// The scratch folder is the caller's, so that it outlives the server and the client that use it.
int Supervise(const std::vector<std::string>& arguments, std::optional<ScratchFolder>& scratch) {
  Drive::Supervisor supervisor;
  Drive::ClientSetup& setup = supervisor.clientSetup;
  setup.contentFolder = DefaultContentFolder();
  setup.time = DateTime(2026, 6, 10, 3, 0, 0, DateTimeKind::Utc);
  std::filesystem::path journey, dataFolder;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (name == "--data" && hasValue) {
      dataFolder = std::filesystem::absolute(arguments[++i]);
    } else if (name == "--shots" && hasValue) {
      supervisor.runFolder = std::filesystem::absolute(arguments[++i]);
    } else if ((name == "--seed" || name == "--account") && hasValue) {
      Drive::Step<Drive::Supervisor>::Run(supervisor, name.substr(2) + " " + arguments[++i]);
    } else if (name == "--battle-seed" && hasValue) {
      Drive::Step<Drive::Supervisor>::Run(supervisor, "battle seed " + arguments[++i]);
    } else if (name == "--size" && hasValue) {
      ReadSize(arguments[++i], setup);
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
  Drive::Script script(journey);
  supervisor.journey = journey;
  if (dataFolder.empty()) dataFolder = scratch.emplace().path / "data";
  std::filesystem::create_directories(dataFolder);
  if (supervisor.runFolder.empty()) supervisor.runFolder = dataFolder.parent_path();
  setup.dataFolder = dataFolder;
  supervisor.serverOptions.dataFolder = setup.dataFolder;
  return supervisor.Play(script);
}

}  // namespace

int main(int argc, char** argv) {
  WallClock::SettleMachineZone();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::optional<ScratchFolder> scratch;
  try {
    if (arguments.size() == 1 && arguments[0] == "--steps") {
      for (const Drive::StepDescription& step : Drive::EveryStep()) std::cout << step.name << '\t' << step.does << '\n';
      return 0;
    }
    if (arguments.size() == 2 && arguments[0] == "--client") {
      Drive::Client::Serve(str::ParseInt(arguments[1]));
      return 0;
    }
    return Supervise(arguments, scratch);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
