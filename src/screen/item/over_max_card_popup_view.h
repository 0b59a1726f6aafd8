// Says that the card box is full, and offers the ways out: selling, training, or a larger box.
#pragma once

#include <string>

#include "engine/ui/node.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class OverMaxCardPopupView : public Component {
 public:
  ui::Node Layout();
  void Initialize();
  // Told the target scene before a button changes the screen.
  void SetOnClickTransitionScene(Callback<void(const std::string&)> action) {
    onClickTransitionScene = std::move(action);
  }

 private:
  void OnClickSell();
  void OnClickEnhance();
  void OnClickShop();
  void GoTo(const std::string& sceneName, const Shared<BaseInitialData>& data);
  void CleanUpButton();

  Ref<UiText> Tx_CardCount;
  Ref<SceneObject> objShopButton;
  Callback<void(const std::string&)> onClickTransitionScene;
};

}  // namespace Lumo
