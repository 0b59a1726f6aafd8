// Can hide the cinema bars of the skill animation under its object, a second after the start.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class CreativeSkillWorkUtility : public Component {
 public:
  bool isHideCinemabar = false;

 protected:
  void OnFirstFrame() override;

 private:
  Routine HideCinemaBars();
};

}  // namespace Lumo
