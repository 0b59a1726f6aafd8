// The notice of a maintenance. Its text is fixed.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class PopupMaintenance : public Component {
 public:
  ui::Node Layout();
  void SetUI();

 private:
  void OnClickOfficialSite();
  void OnClickRestart();
};

}  // namespace Lumo
