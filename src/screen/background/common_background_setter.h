// A setter chooses a screen's backgrounds and featured character, if need be by the screen's parameter record.
#pragma once

#include "data/entity/scene_code.h"
#include "screen/background/background_template.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class CommonBackgroundSetterBase : public Component {
 public:
  struct BaseSetting {
    // That painted place and, unless the code is None, the featured character's view.
    static BaseSetting Of(const std::string& picture, SceneCode featured = {},
                          BackgroundTemplate view = BackgroundTemplate::Character());

    SceneCode sceneCode{};
    std::vector<BackgroundTemplate> bgViewPrefabs;
    BgLoadType bgLoadType = BgLoadType::None;
    BgLoadSetting bgLoadSetting;
    // The character stays hidden until the screen calls CommonController::ShowResumeCurrentView.
    bool isManuallyShowCharacter = false;
  };

  // The default one touches no background.
  BaseSetting CurrentSetting;

  virtual void Initialize(const Shared<BaseInitialData>& data) {}
};

// Keeps the one setting it is given.
class CommonBackgroundSetter : public CommonBackgroundSetterBase {};

}  // namespace Lumo
