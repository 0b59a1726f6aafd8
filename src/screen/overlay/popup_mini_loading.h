// The spinner that shows while something is under way, and a cover for the whole screen.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class PopupMiniLoading : public Component {
 public:
  ui::Node Layout();
  void SetActiveMiniLoading(bool isActive) { objMiniLoading->SetActive(isActive); }
  void SetActiveCover(bool isActive) { objMiniLoadingCover->SetActive(isActive); }
  bool IsActiveMiniLoading() const {
    return objMiniLoading->IsActiveInHierarchy() || objMiniLoadingCover->IsActiveInHierarchy();
  }

 private:
  Ref<SceneObject> objMiniLoading;
  Ref<SceneObject> objMiniLoadingCover;
};

}  // namespace Lumo
