// Announces the missions that have just been achieved.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Lumo {

class MissionPopupView : public Component {
 public:
  void SetUI(const std::vector<std::string>& strComment, Callback<> actionClose, Callback<> actionOpen) {
    Unbuilt();
    SetActive(false);
    actionOpen();
    actionClose();
  }
  void ClosePopup() { Unbuilt(); }
};

}  // namespace Lumo
