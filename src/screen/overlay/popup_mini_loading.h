// The spinner that shows while something is under way, and a cover for the whole screen.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class PopupMiniLoading : public Component {
 public:
  ui::Node Layout();
  void SetActiveMiniLoading(bool isActive) {
    objMiniLoading->SetActive(isActive);
    ++changes;
  }
  // How often the spinner was shown or hidden, so that one who hid it for a while can tell whether anyone else has
  // seen to it since.
  int Changes() const { return changes; }
  void SetActiveCover(bool isActive) { objMiniLoadingCover->SetActive(isActive); }
  bool IsActiveMiniLoading() const {
    return objMiniLoading->IsActiveInHierarchy() || objMiniLoadingCover->IsActiveInHierarchy();
  }

 private:
  Ref<SceneObject> objMiniLoading;
  Ref<SceneObject> objMiniLoadingCover;
  int changes = 0;
};

}  // namespace Lumo
