// Tells the holder of a pass what it has paid today.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Lumo {

class UiText;
struct LoginBonusInfo;

class HelpBoxPopup : public Component {
 public:
  struct ClassPopupHelpBox {
    std::string strContents;
    int iObjectId = 0;
    int iNum = 0;
    std::string strPresentType;
  };

  ui::Node Layout();
  void SetUI(const ClassPopupHelpBox& data);
  // Sets it up with the bonus's pass benefit, and opens it.
  void Open(const LoginBonusInfo& bonus);

 private:
  Ref<SceneObject> objItemIcon;
  Ref<UiText> textContents;
};

}  // namespace Lumo
