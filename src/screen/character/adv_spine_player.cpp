/*
 * Shows a character, which is drawn into a render texture, as an image in a scenario. Setup claims
 * the texture and OnDestroy gives it back. Colour and fade are stored apart and meet in
 * SetFadeValue, so changing one keeps the other.
 */
#include "screen/character/adv_spine_player.h"

#include "screen/character/rich_spine_player.h"
#include "screen/character/skeleton_color.h"

namespace Lumo {

void AdvSpinePlayer::Setup(Ref<RichSpinePlayer> spinePlayer) {
  SpinePlayer = std::move(spinePlayer);
  const Ref<IRichSpineRenderer> renderer = SpinePlayer->SpineRenderer();
  renderer->KeepRenderTarget();
  renderer->SetRenderTarget();
  rawImage->SetSprite(renderer->GetRenderTexture());
  // The image's alpha moves into fadeValue and mainColor gets 1; otherwise SetFadeValue would
  // multiply it in twice, turning 0.5 into 0.25.
  mainColor = renderColor->GetColor().WithAlpha(1);
  fadeValue = renderColor->GetColor().a;
}

void AdvSpinePlayer::SetPivot(float x, float y) { rawImage->Object()->SetPivot({x, y}); }

void AdvSpinePlayer::Play(const std::string& name) { SpinePlayer->Play(name); }

bool AdvSpinePlayer::IsLipMoving() const { return SpinePlayer->IsLipMoving(); }

void AdvSpinePlayer::SetIsLipMoving(bool isMoving) { SpinePlayer->SetIsLipMoving(isMoving); }

void AdvSpinePlayer::SetColor(Color color) {
  mainColor = color;
  SetFadeValue(fadeValue);
}

void AdvSpinePlayer::FadeTo(float alpha, float fadeTime) {
  StopFade();
  currentFadeTweener = Tweens::To(this, fadeValue, alpha, fadeTime, Method(this, &AdvSpinePlayer::SetFadeValue));
}

void AdvSpinePlayer::SetFadeValue(float alpha) {
  fadeValue = alpha;
  if (renderColor) renderColor->SetColor(mainColor.WithAlpha(mainColor.a * fadeValue));
}

void AdvSpinePlayer::OnDestroy() {
  StopFade();
  // Setup may never have run, or the character may be gone already; then there is no target to
  // give back.
  if (!SpinePlayer || !SpinePlayer->SpineRenderer()) return;
  SpinePlayer->SpineRenderer()->UnkeepRenderTarget();
  SpinePlayer->SpineRenderer()->RemoveRenderTarget();
}

}  // namespace Lumo
