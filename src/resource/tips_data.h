// One tip of a loading screen.
#pragma once

#include <string>

namespace Lumo {

struct TipsData {
  std::string title;
  std::string comment;
};

}  // namespace Lumo
