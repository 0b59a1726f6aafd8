// Tells a banned player so, and how to reach the support desk.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class BanPopupPrefab : public Component {
 public:
  ui::Node Layout();

 private:
  static void OnClickMailAddress();
};

}  // namespace Lumo
