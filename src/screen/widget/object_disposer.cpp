/*
 * Collects objects, each once, and destroys them when a scene has loaded and the active scene is
 * no longer the one this component was created in.
 */
#include "screen/widget/object_disposer.h"

#include "base/seq.h"

namespace Lumo {

void ObjectDisposer::OnCreate() {
  residentScene = Scenes::Active();
  Scenes::Loaded().Add(Method(this, &ObjectDisposer::OnSceneLoaded));
}

void ObjectDisposer::SetAsDisposable(const Ref<SceneObject>& obj) {
  if (obj && !seq::Contains(objectsToDispose, obj)) objectsToDispose.push_back(obj);
}

void ObjectDisposer::OnSceneLoaded() {
  if (Scenes::Active() == residentScene) return;
  Scenes::Loaded().Remove(Method(this, &ObjectDisposer::OnSceneLoaded));
  Dispose();
}

void ObjectDisposer::Dispose() {
  // The list is emptied first, so a later call from OnDestroy does not meet the same objects
  // again.
  for (const Ref<SceneObject>& object : std::exchange(objectsToDispose, {})) {
    if (object) object->DestroyNow();
  }
}

}  // namespace Lumo
