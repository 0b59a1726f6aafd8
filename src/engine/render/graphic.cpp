/*
 * Makes a material for a graphic on first demand, handing back any it already has, and copies
 * colour, alpha and tint between components.
 */
#include "engine/render/graphic.h"

namespace Lumo {

Material& Graphic::OwnMaterial() {
  if (!material) material = MakeShared<Material>();
  return *material;
}

void Graphic::CopyStateFrom(const Component& original) { color = static_cast<const Graphic&>(original).color; }

void UiGroup::CopyStateFrom(const Component& original) {
  alpha = static_cast<const UiGroup&>(original).alpha;
  tint = static_cast<const UiGroup&>(original).tint;
}

}  // namespace Lumo
