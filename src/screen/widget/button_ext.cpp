/*
 * Answers a press with a flash and a scale tween that plays forward on the press and back on the
 * release. The target graphic and those in the list share one material, so the Flash routine
 * recolours them together. OnPointerDown puts that material in place before it starts the routine,
 * which writes to it without a check.
 */
#include "screen/widget/button_ext.h"

#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "screen/view_entity.h"

namespace Lumo {

void ButtonExt::SetActiveMaterial(bool isActive) {
  isActiveMaterial = isActive;
  if (!material) material = MakeShared<Material>();
  const Shared<Material> applied = isActive ? material : nullptr;
  const Ref<UiControl> control = GetComponent<UiControl>();
  if (control && control->targetGraphic && control->interactable) control->targetGraphic->material = applied;
  for (const Ref<Graphic>& graphic : graphicTarget) graphic->material = applied;
}

void ButtonExt::OnPointerDown(const PointerEvent&) {
  if (const Ref<UiControl> control = GetComponent<UiControl>(); control && !control->IsInteractable()) return;
  SetActiveMaterial(isActiveMaterial);
  flash.Stop();
  flash = StartRoutine(Flash());

  // Made on the first press, since most buttons of a list never get one.
  if (!tweenScale) tweenScale = Object()->AddComponent<TweenScale>();
  // The base scale is read only while the tween rests at factor 0. Read halfway through, a
  // half-grown object would become the new base and grow further with each quick press.
  if (tweenScale->TweenFactor() == 0) tweenScale->from = Object()->LocalScale();
  const Vec3 pressed =
      enumButtonType == EnumButtonType::Big ? ViewEntity::v3ButtonAnimScaleBig : ViewEntity::v3ButtonAnimScaleNormal;
  tweenScale->to = relativeScale ? tweenScale->from * pressed : pressed;
  tweenScale->duration = ViewEntity::fButtonAnimScaleForwardDuration;
  tweenScale->ignoreTimeScale = true;
  tweenScale->PlayForward();
}

void ButtonExt::OnPointerUp(const PointerEvent&) {
  // A disabled tween at factor 0 has nothing to undo, but one still enabled at 0 has only just
  // started and must be turned round.
  if (!tweenScale || (!tweenScale->IsEnabled() && tweenScale->TweenFactor() == 0)) return;
  tweenScale->duration = ViewEntity::fButtonAnimScaleBackDuration;
  tweenScale->PlayReverse();
}

Routine ButtonExt::Flash() {
  const float startTime = Time::Real();
  // The last step can carry the share past 1 without a draw at the end colour, so black is set
  // once more after the loop.
  for (float share = 0; share < 1; share = (Time::Real() - startTime) / ViewEntity::fButtonAnimDuration) {
    material->flash = Lerp(ViewEntity::colorButtonAnim, Color::Black(), share);
    co_await NextFrame();
  }
  material->flash = Color::Black();
}

// A button that closes its popup must not come back pressed.
void ButtonExt::OnDisable() {
  if (material) material->flash = Color::Black();
  if (!tweenScale || tweenScale->TweenFactor() == 0) return;
  tweenScale->SetEnabled(false);
  tweenScale->ResetToBeginning();
}

}  // namespace Lumo
