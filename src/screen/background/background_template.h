// What a screen asks to have behind it. The views live in the shared scene and outlast screen changes.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

enum class BgLoadType { None = -1, Keep, Change, Clear };
enum class BgViewType { Screen, Character };

// Overrides of a screen's load type for one kind of view.
struct BgLoadSetting {
  BgLoadType screenLoadType = BgLoadType::None;
  BgLoadType characterLoadType = BgLoadType::None;
};

// The node holds a CommonBackgroundView. Templates of one name share one view.
struct BackgroundTemplate {
  // A painted place, such as "bg_town".
  static BackgroundTemplate Picture(const std::string& name);
  // The featured character of the setter's scene code, standing on the left; or only its voice.
  static BackgroundTemplate Character();
  static BackgroundTemplate VoiceOnly();

  std::string name;
  BgViewType ViewType = BgViewType::Screen;
  ui::Node node;
};

}  // namespace Lumo
