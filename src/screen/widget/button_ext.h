// The press feedback of buttons and toggles: they grow a little and flash.
#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/ui/pointer.h"

namespace Lumo {

class TweenScale;

class ButtonExt : public Component, public PressHandler {
 public:
  enum class EnumButtonType { Normal, Big };

  EnumButtonType enumButtonType = EnumButtonType::Normal;
  bool relativeScale = true;
  // What flashes, besides the control's target graphic.
  std::vector<Ref<Graphic>> graphicTarget;

  // Switches the flash on or off. The graphic of a control that is not interactable is left as it is.
  void SetActiveMaterial(bool isActive);
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  Routine Flash();

  Shared<Material> material;
  Ref<TweenScale> tweenScale;
  RoutineHandle flash;
  bool isActiveMaterial = true;
};

}  // namespace Lumo
