/*
 * Finds the parts of a character among its children and forwards calls to them. The shown colour
 * is kept as two values, a main colour and a fade, which UpdateColor multiplies, so either can
 * change without losing the other. Initialize must run before the animator calls.
 */
#include "screen/character/rich_spine_player.h"

#include "engine/scene/host.h"

namespace Lumo {

void RichSpinePlayer::Initialize() {
  if (std::exchange(isInitialized, true)) return;
  skeletonColor = Object()->GetComponentInChildren<ISkeletonColor>(true);
  spineRenderer = Object()->GetComponentInChildren<IRichSpineRenderer>(true);
  spineAnimator = Object()->GetComponentInChildren<IRichSpineAnimator>(true);
  for (const Ref<Component>& part : Object()->GetComponentsInChildren<Component>(true)) {
    // The first match wins. The interface is not a component, so the part is held as one and cast
    // back on use.
    if (!SpineTransform() && dynamic_cast<IRichSpineTransform*>(part.Get())) spineTransform = part;
  }
  if (spineAnimator) spineAnimator->Initialize();
  InitColor();
}

void RichSpinePlayer::SetSkeletonColor(Ref<ISkeletonColor> target) {
  skeletonColor = std::move(target);
  InitColor();
}

void RichSpinePlayer::InitColor() {
  if (!skeletonColor) return;
  const Color shown = skeletonColor->GetColor();
  // A shown alpha of 0.5 becomes an opaque colour with a fade of 0.5, and their product is what
  // was shown.
  mainColor = shown.WithAlpha(1);
  fadeValue = shown.a;
}

void RichSpinePlayer::SetColor(Color color) {
  mainColor = color;
  UpdateColor();
}

void RichSpinePlayer::SetFadeAlpha(float alpha) {
  fadeValue = alpha;
  UpdateColor();
}

void RichSpinePlayer::UpdateColor() {
  if (skeletonColor) skeletonColor->SetColor(mainColor.WithAlpha(mainColor.a * fadeValue));
}

Color RichSpinePlayer::GetColor() const { return skeletonColor ? skeletonColor->GetColor() : Color::White(); }

void RichSpinePlayer::StartFade(Routine fade) {
  // Stopping leaves the fade value where it is.
  StopFade();
  fadeRoutine = StartRoutine(std::move(fade));
}

Routine RichSpinePlayer::FadeCoroutine(Ref<RichSpinePlayer> player, float fadeTime, float from, float to) {
  // The reference is tested again after every frame, as the character may be destroyed during the
  // fade.
  for (float elapsed = 0; player && elapsed < fadeTime;) {
    elapsed += Time::Delta();
    player->SetFadeAlpha(Lerp(from, to, elapsed / fadeTime));
    co_await NextFrame();
  }
}

void RichSpinePlayer::OnDestroy() {
  StopFade();
  OnDestoroyEvent();
}

}  // namespace Lumo
