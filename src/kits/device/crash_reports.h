// Handled errors for the crash-report service. They go to the device's journal.
#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Lumo {

struct Crashes {
  using Texts = std::vector<std::pair<std::string, std::string>>;  // name and content

  static void TrackError(const std::exception& error, const Texts& properties, const Texts& attachments);
};

}  // namespace Lumo
