// Opens the screen or the web page that a link names.
#pragma once

#include <map>
#include <string>

#include "base/callback.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct BannerLinkLogic {
  static void ScenesCategorization(const std::string& path, const std::map<std::string, std::string>& args,
                                   Callback<> beforeTransition = nullptr,
                                   Shared<BaseInitialData> baseInitialData = nullptr) {
    Unbuilt();
    beforeTransition();
  }
};

}  // namespace Lumo
