// Whether a screen's help is due. It is once for every screen after the opening tutorial, and once for a screen that an
// update has added.
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"

namespace Lumo {

// Variants of screens that have help of their own.
LUMO_ENUM(FirstHelpCustomKey, QuestSceneList_HEXA, RaidTop_MultiBattle, PvpParty_PVP);

struct TutorialPopupLogic {
  // Asking counts as showing. The first is for the current scene.
  static bool IsFirstOpenHelp();
  static bool IsFirstOpenHelp(FirstHelpCustomKey key);
  static void EnableTutorialPopUpFlagOn();

  static bool isFirstOpenHelp(const std::string& path);
  static std::vector<std::string> getBuiltInSceneNameList();
};

}  // namespace Lumo
