/*
 * Lets a press end as a long tap or a click: OnPointerDown arms both flags and a delayed check,
 * and whichever comes first disarms the other.
 */
#include "screen/widget/long_tap_view.h"

#include "screen/ui_sound.h"
#include "screen/view_entity.h"

namespace Lumo {

void LongTapView::OnPointerDown(const PointerEvent& event) {
  CancelDelayedCalls();
  v3StartPos = event.position;
  isLong = isClick = true;
  CallAfter(ViewEntity::fLongTapTime, Method(this, &LongTapView::CheckLongtap));
}

void LongTapView::CheckLongtap() {
  if (!isLong) return;
  // Cleared even if the finger has moved too far, so a press held this long no longer counts as a
  // click.
  isLong = isClick = false;
  if ((Pointer::Position() - v3StartPos).Length() < ViewEntity::fLongTapSpan) actionLogTap();
}

void LongTapView::OnPointerClick(const PointerEvent&) {
  isLong = false;
  if (!std::exchange(isClick, false) || !actionClick) return;
  UiSound::PlayConfirm();
  actionClick();
}

}  // namespace Lumo
