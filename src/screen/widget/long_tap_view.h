// Tells a long tap, with the finger held still, from a click.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Lumo {

class LongTapView : public Component, public PressHandler, public ClickHandler, public HoverHandler {
 public:
  Callback<> actionLogTap;
  Callback<> actionClick;  // Comes with the confirm sound.

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override { isLong = false; }
  void OnPointerExit(const PointerEvent& event) override { isLong = isClick = false; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void CheckLongtap();

  Vec2 v3StartPos;
  bool isLong = false;
  bool isClick = false;
};

}  // namespace Lumo
