// The panel with a tip and a spinner that covers a battle while it loads.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class PopupMiniLoading;

class LoadingTipsPrefab : public Component {
 public:
  ui::Node Layout();
  void SetAtRandom();
  void SetUI(const std::string& strTitle, const std::string& strComment);
  // Leaves only the spinner.
  void SetAccessUI();
  void LoadingDisplayOff();
  void DestroyTips();

 private:
  Ref<UiText> textTitle, textComment;
  Ref<PopupMiniLoading> loading;
  Ref<SceneObject> TipImage, TipBgImage, MaskImage;
};

}  // namespace Lumo
