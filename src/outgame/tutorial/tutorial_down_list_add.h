// The files that each part of the opening tutorial needs on the device.
#pragma once

#include <string>
#include <vector>

namespace Lumo {

struct TutorialDownListAdd {
  static std::vector<std::string> GetBeforeBattleDownloadPaths();
  static std::vector<std::string> GetBeforeGachaDownloadPaths();
  static std::vector<std::string> GetAllDownloadPaths();
};

}  // namespace Lumo
