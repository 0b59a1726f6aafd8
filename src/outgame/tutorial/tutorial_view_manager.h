// The overlay that guides the player through a tutorial.
#pragma once

#include "core/singleton.h"

namespace Lumo {

class TutorialViewManager : public SingletonSceneAgent<TutorialViewManager> {
 public:
  void SetActive(bool) { Unbuilt(); }
  void SetActiveErrorPopupView(bool) { Unbuilt(); }
  void SetActiveButton(bool) { Unbuilt(); }
  void SetActiveGuideChara(bool) { Unbuilt(); }
};

}  // namespace Lumo
