/*
 * Keeps one root component across scene changes and holds the parts of the singleton templates
 * that need no type parameter. Instance looks for a root in the loaded scenes before it makes one,
 * and OnCreate removes a component that comes second.
 */
#include "core/singleton.h"

#include "core/debug.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

constexpr const char* kRootName = "TelmoRootObject";

Ref<TelmoRootObject> root;

}  // namespace

Ref<SceneObject> NewPersistentObject(std::string name) {
  const Ref<SceneObject> object = SceneObject::Create(std::move(name));
  object->KeepAcrossScenes();
  return object;
}

void ReportMissingSingleton(const std::type_info& type, const char* complaint) {
  Debug::LogError(FullTypeName(type) + complaint);
}

bool InAnotherCopyOfItsScene(const Component& first, const Component& newer) {
  const Ref<Scene> held = first.Object()->GetScene();
  const Ref<Scene> copy = newer.Object()->GetScene();
  // Two components in the same scene give false here, so the newer one counts as a plain
  // duplicate.
  return held && copy && held != copy && held->Name() == copy->Name();
}

Ref<TelmoRootObject> TelmoRootObject::Instance() {
  if (root) return root;
  if (!IsInMainThread()) throw std::logic_error("Do not touch TelmoRootObject from other than Main Thread");
  root = Scenes::FindComponent<TelmoRootObject>();
  if (!root) {
    const Ref<SceneObject> named = Scenes::FindObject(kRootName);
    (named ? named : SceneObject::Create(kRootName))->AddComponent<TelmoRootObject>();
  }
  // After a creation this relies on OnCreate having set root while AddComponent ran.
  root->Object()->KeepAcrossScenes();
  return root;
}

bool TelmoRootObject::IsInMainThread() { return Host::IsMainThread(); }

void TelmoRootObject::OnCreate() {
  if (!root) root = this;
  if (root != this) DestroyRootObject(*this);
}

void TelmoRootObject::DestroyRootObject(TelmoRootObject& duplicate) {
  SceneObject& object = *duplicate.Object();
  // The count of one is the duplicate itself; an object with children or further components loses
  // only the duplicate.
  const bool holdsNothingElse = object.ChildCount() == 0 && object.OwnedComponents().size() == 1;
  holdsNothingElse ? object.Destroy() : duplicate.DestroyComponent();
}

}  // namespace Lumo
