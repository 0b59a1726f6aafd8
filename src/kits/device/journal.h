// What the game asked of the device and of the outside services (attribution, analytics, crash reports), one line each
// in journal.log in the data folder. It is sent nowhere, and starts afresh when it has grown large.
#pragma once

#include <string>
#include <vector>

namespace Lumo::device {

class Journal {
 public:
  static void Record(std::string line);
  static const std::vector<std::string>& ThisRun();
};

}  // namespace Lumo::device
