// The popup layer of the shared scene draws over every screen and the header, under the tutorial and the filter. A
// screen shows its own result displays there while they stand, so that they cover the whole screen, and takes them
// back home as they close.
#pragma once

#include "engine/scene/scene_object.h"

namespace Lumo::PopupLayer {

inline constexpr const char* kName = "PopUpCanvas";

// Moves `display` onto the layer, over the whole screen at scale 1, where it takes every tap that it does not use
// itself: what lies under it takes none until it is hidden. Without the shared scene, it stays where it is.
void Raise(const Ref<SceneObject>& display);

}  // namespace Lumo::PopupLayer
