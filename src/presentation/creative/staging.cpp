/*
 * Moves whole object trees between layers, and single objects out of sight and back by their local
 * z.
 */
#include "presentation/creative/staging.h"

namespace Lumo {

void GameObjectStager::SetLayerRecursively(const Ref<SceneObject>& obj, int layer) {
  if (!obj) return;
  obj->layer = layer;
  for (const Ref<SceneObject>& child : obj->Children()) SetLayerRecursively(child, layer);
}

// Must not run twice without a Reveal between: the second would save the far position as the one
// to return to.
void FrustumConcealer::Conceal() {
  lastLocalPosition = Object()->LocalPosition();
  Object()->SetLocalPosition(Vec3::From(lastLocalPosition.XY(), farAwayOfZ));
}

void FrustumConcealer::Reveal() {
  Object()->SetLocalPosition(lastLocalPosition);
  DestroyComponentNow();
}

void VersatileConcealer::Reveal(const Ref<SceneObject>& obj) {
  if (!obj) return;
  if (const auto concealer = obj->GetComponent<IConcealer>()) concealer->Reveal();
}

}  // namespace Lumo
