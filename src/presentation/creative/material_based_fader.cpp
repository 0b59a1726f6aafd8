/*
 * Remembers each graphic's colour at creation and blends its alpha from there towards the target,
 * frame by frame.
 */
#include "presentation/creative/material_based_fader.h"

#include "engine/scene/host.h"

namespace Lumo {

void MaterialBasedFader::OnCreate() {
  for (const Ref<Graphic>& graphic : Object()->GetComponentsInChildren<Graphic>(true)) {
    targetMaterialList.push_back({graphic, graphic->color});
  }
}

Routine MaterialBasedFader::fadeColorAlpha(float alpha, float duration) {
  // With half the duration gone, 0.8 fading to 0 stands at 0.4. A duration of 0 skips straight to
  // the destruction.
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    for (const auto& [graphic, collected] : targetMaterialList) {
      if (graphic) graphic->color = collected.WithAlpha(Lerp(collected.a, alpha, elapsed / duration));
    }
    co_await NextFrame();
  }
  Object()->Destroy();
}

}  // namespace Lumo
