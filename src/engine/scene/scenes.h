// The loaded scenes. A scene is a list of root objects, built from its entry in the catalogue. Loads and unloads
// finish at the start of the next frame; two scenes of one name can be loaded at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/shared.h"
#include "engine/scene/component.h"

namespace Lumo {

class Scene final : public Lifetime {
 public:
  explicit Scene(std::string name);
  ~Scene();

  const std::string& Name() const { return name; }
  std::vector<Ref<SceneObject>> Roots() const;
  const std::vector<std::unique_ptr<SceneObject>>& OwnedRoots() const { return roots; }

 private:
  friend struct Lifecycle;
  std::string name;
  std::vector<std::unique_ptr<SceneObject>> roots;
};

// Replace unloads every other scene and makes the new one active; objects kept across scenes stay.
enum class LoadMode { Replace, Additive };

// A load or unload in flight. Awaitable. A load of an unknown name logs an error and ends without a scene.
struct SceneOperation {
  // While false, a load stops at progress 0.9 and builds nothing.
  bool allowActivation = true;
  float progress = 0;
  Ref<Scene> scene;

  bool IsDone() const { return progress >= 1; }
};

namespace Scenes {

Shared<SceneOperation> Load(std::string name, LoadMode mode = LoadMode::Replace);
Shared<SceneOperation> Unload(const Ref<Scene>& scene);
void UnloadNow(const Ref<Scene>& scene);
// After the scene's creation hooks.
Event<const Ref<Scene>&, LoadMode>& Loaded();

Ref<Scene> Active();
std::string ActiveName();
void SetActive(const Ref<Scene>& scene);
// The first loaded scene of that name, or null.
Ref<Scene> Find(std::string_view name);
inline bool IsLoaded(std::string_view name) { return static_cast<bool>(Find(name)); }
// In load order, without the scene of the kept objects.
std::vector<Ref<Scene>> All();
// Makes `object` a root of `scene`.
void MoveTo(const Ref<SceneObject>& object, const Ref<Scene>& scene);

// The kept objects first, then each scene's.
std::vector<Ref<SceneObject>> AllRoots();
// The first active object with that name, or at that path ("parent/child"; a leading "/" starts at a root).
Ref<SceneObject> FindObject(std::string_view path);
std::vector<void*> FindAll(SceneObject::Caster cast, bool firstOnly);

// Components on active objects, in the order of AllRoots.
template <class T>
std::vector<Ref<T>> FindComponents() {
  return SceneObject::AsRefs<T>(FindAll(&SceneObject::Cast<T>, false));
}

template <class T>
Ref<T> FindComponent() {
  const std::vector<void*> found = FindAll(&SceneObject::Cast<T>, true);
  return found.empty() ? nullptr : static_cast<T*>(found[0]);
}

}  // namespace Scenes

}  // namespace Lumo
