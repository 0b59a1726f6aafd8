// Sends the player to the store for a newer version.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class UiText;

class UpdateAppPrefab : public Component {
 public:
  ui::Node Layout();
  void SetUI();

 private:
  static void OnStoreOpen();

  Ref<UiText> message;
};

}  // namespace Lumo
