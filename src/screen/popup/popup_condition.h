// Says what unlocks a voice or a dress, with the icon of the thing that is needed.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class PopupCondition : public Component {
 public:
  struct ClassPopupData {
    std::string message;
    int objectId = 0;       // Below 1: no icon.
    std::string imageType;  // A present type's name.
  };

  ui::Node Layout();
  void SetUI(const ClassPopupData& data);

 private:
  Ref<UiText> message;
  Ref<SceneObject> iconCommonEleObject;
};

// A plain overlay that shows and hides itself, off the popup stack.
class PopupView : public Component {
 public:
  Ref<SceneObject> MaskImage;

  void ShowPopup() { SetShown(true); }
  void SetClose() { SetShown(false); }

 private:
  void SetShown(bool isShown);
};

}  // namespace Lumo
