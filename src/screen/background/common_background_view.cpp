/*
 * Switches a background layer on and off through the alpha and pointer handling of its UiGroup.
 */
#include "screen/background/common_background_view.h"

#include "engine/render/graphic.h"

namespace Lumo {

// Until the first SetCanvasEnabled there is no group, and the view counts as not showing.
bool CommonBackgroundView::IsShowing() const { return selfCanvas && selfCanvas->alpha > 0; }

Routine CommonBackgroundView::SetupView(Shared<ViewData>) { co_return; }

Routine CommonBackgroundView::Show() { co_return SetCanvasEnabled(true); }

Routine CommonBackgroundView::Close() { co_return SetCanvasEnabled(false); }

Routine CommonBackgroundView::Hide() { co_return SetCanvasEnabled(false); }

void CommonBackgroundView::SetCanvasEnabled(bool enabled) {
  selfCanvas = Object()->GetOrAddComponent<UiGroup>();
  selfCanvas->alpha = enabled ? 1 : 0;
  selfCanvas->catchesPointer = enabled;
}

}  // namespace Lumo
