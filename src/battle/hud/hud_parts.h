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
// The effects of a skill's button: a part that fades in and out, a flash that plays each time it is shown, and a glow
// around the button.
ui::Node Pulsing(ui::Node part, float seconds = 0.6f);
ui::Node Blink(ui::Node part, float seconds);
ui::Node Rim(Color color);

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
