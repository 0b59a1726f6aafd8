// One material slot of the training screen.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class CardEnhanceInMaterialListPrefab : public Component {
 public:
  bool HasCardThumbnail() const {
    Unbuilt();
    return false;
  }
  void PlayDedicateAnimation() { Unbuilt(); }
  void ResetDedicateAnimation() { Unbuilt(); }
};

}  // namespace Lumo
