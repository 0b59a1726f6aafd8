// The image of one character in a scenario. The character itself stands at a render spot and may outlive it.
#pragma once

#include "engine/animation/tween.h"
#include "kits/scenario/tessel_spine_player.h"

namespace Lumo {

class RichSpinePlayer;
class RichSpineRawImageColor;

class AdvSpinePlayer : public ITesselSpinePlayer {
 public:
  Ref<RichSpinePlayer> SpinePlayer;

  ui::Node Layout();
  void Setup(Ref<RichSpinePlayer> spinePlayer);
  void SetPivot(float x, float y);
  void SetLayerInOrder(int order) { canvas->sortingOrder = order; }

  int SortingOrder() const override { return canvas->SortingOrder(); }
  void SetSortingOrder(int order) override { SetLayerInOrder(order); }
  void Play(const std::string& name) override;
  bool IsLipMoving() const override;
  void SetIsLipMoving(bool isMoving) override;

  void SetColor(Color color) override;
  // A running fade first jumps to its end.
  void FadeOut(float fadeTime) override { FadeTo(0, fadeTime); }
  void FadeIn(float fadeTime) override { FadeTo(1, fadeTime); }
  void StopFade() { currentFadeTweener.Kill(true); }

 protected:
  void OnDestroy() override;

 private:
  void FadeTo(float alpha, float fadeTime);
  void SetFadeValue(float alpha);

  Ref<SceneObject> canvas;
  Ref<UiImage> rawImage;
  Ref<RichSpineRawImageColor> renderColor;
  Color mainColor;
  float fadeValue = 1;
  Tween currentFadeTweener;
};

}  // namespace Lumo
