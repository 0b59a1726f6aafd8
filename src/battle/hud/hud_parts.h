// The sound, buttons and pointer events that the battle's controls share.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"
#include "engine/ui/pointer.h"
#include "theme/art.h"

namespace Lumo {

// The battle has a button sound of its own, which the handlers play.
void PlayBattleButtonSound();
ui::Node BattleButton(std::string text, Hue hue);

class PointerRelay : public Component, public PressHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { onPress(); }
  void OnPointerUp(const PointerEvent&) override { onRelease(); }
  void OnEndDrag(const PointerEvent&) override { onEndDrag(); }

  Event<> onPress;
  Event<> onRelease;
  Event<> onEndDrag;
};

}  // namespace Lumo
