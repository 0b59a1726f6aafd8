/*
 * Keeps one particle emitter at the pointer while it is held, playing from press to release.
 */
#include "screen/overlay/touch_effect_view.h"

#include "engine/render/particles.h"
#include "engine/scene/host.h"
#include "engine/ui/pointer.h"

namespace Lumo {

void TouchEffectView::OnFrame() {
  if (Pointer::WasPressed() || Pointer::IsDown())
    transListEff->Object()->SetWorldPosition(Vec3::From(Screen::ToUnits(Pointer::Position())));
  if (Pointer::WasPressed()) {
    isPlaying = true;
    transListEff->Play();
  }
  // The exchange lets Stop run once for each press, not on every idle frame.
  if (!Pointer::IsDown() && std::exchange(isPlaying, false)) transListEff->Stop();
}

}  // namespace Lumo
