// A unit's HP and state icons.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class GeneralUnitController;

class StatusPanelController : public Component {
 public:
  virtual void Init(GeneralUnitController& unit) { Unbuilt(); }
  virtual void Reflect(GeneralUnitController& unit) { Unbuilt(); }
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  bool CanHide = false;
};

}  // namespace Lumo
