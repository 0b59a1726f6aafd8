#include "engine/scene/scenes.h"

#include "base/engine_log.h"
#include "base/seq.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/node_builder.h"

namespace Lumo {
namespace {

struct Request {
  Shared<SceneOperation> operation;
  std::optional<std::string> name;  // None for an unload.
  LoadMode mode = LoadMode::Additive;
};

struct Stage {
  Scene kept{"Kept"};
  std::vector<std::unique_ptr<Scene>> loaded;
  Ref<Scene> active;
  std::vector<Request> requests;
  Event<const Ref<Scene>&, LoadMode> onLoaded;
};

Stage& TheStage() {
  static Stage* stage = new Stage;
  return *stage;
}

Scene& AddEmptyScene(std::string name) {
  Scene& scene = *TheStage().loaded.emplace_back(std::make_unique<Scene>(std::move(name)));
  if (!TheStage().active) TheStage().active = &scene;
  return scene;
}

// Destruction hooks may make new roots.
void DestroyRoots(Scene& scene) {
  for (int round = 0; round < 8 && !scene.OwnedRoots().empty(); ++round) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
      if (root) root->DestroyNow();
    }
  }
}

Ref<Scene> Build(const std::string& name, LoadMode mode) {
  if (!Catalogue::Get().HasScene(name)) {
    EngineLog::Error("There is no scene \"" + name + "\"");
    return nullptr;
  }
  const std::vector<Ref<Scene>> replaced = mode == LoadMode::Replace ? Scenes::All() : std::vector<Ref<Scene>>();
  for (const Ref<Scene>& old : replaced) Scenes::UnloadNow(old);
  const Ref<Scene> scene = &AddEmptyScene(name);
  if (mode == LoadMode::Replace) TheStage().active = scene;
  for (const ui::Node& root : Catalogue::Get().SceneRoots(name)) {
    RunLogged([&] { NodeBuilder::BuildHeld(root, nullptr, scene.Get()); });
  }
  Lifecycle::Release(scene->Roots());
  return scene;
}

// False while a load is held back.
bool Carry(const Request& request) {
  SceneOperation& operation = *request.operation;
  if (!request.name) {
    Scenes::UnloadNow(operation.scene);
  } else if (operation.allowActivation) {
    operation.scene = Build(*request.name, request.mode);
    if (operation.scene) RunLogged([&] { Scenes::Loaded()(operation.scene, request.mode); });
  } else {
    operation.progress = 0.9f;
    return false;
  }
  operation.progress = 1;
  return true;
}

Shared<SceneOperation> Ask(std::optional<std::string> name, LoadMode mode) {
  return TheStage().requests.emplace_back(Request{MakeShared<SceneOperation>(), std::move(name), mode}).operation;
}

SceneObject* FindActive(SceneObject& object, std::string_view path, bool anywhere) {
  if (!object.IsActiveInHierarchy()) return nullptr;
  const size_t slash = path.find('/');
  if (object.name == path.substr(0, slash)) {
    if (slash == std::string_view::npos) return &object;
    for (const auto& child : object.OwnedChildren()) {
      if (SceneObject* found = FindActive(*child, path.substr(slash + 1), false)) return found;
    }
  }
  for (const auto& child : object.OwnedChildren()) {
    if (SceneObject* found = anywhere ? FindActive(*child, path, true) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

Scene::Scene(std::string name) : name(std::move(name)) {}
Scene::~Scene() = default;

std::vector<Ref<SceneObject>> Scene::Roots() const {
  return seq::Select(roots, [](const auto& root) { return Ref<SceneObject>(root.get()); });
}

Scene& Lifecycle::KeptScene() { return TheStage().kept; }
Scene& Lifecycle::SceneForNewRoots() { return TheStage().active ? *TheStage().active : AddEmptyScene(""); }
void Lifecycle::LoadNow(const std::string& name) { Carry({MakeShared<SceneOperation>(), name, LoadMode::Replace}); }

void Lifecycle::FinishSceneOperations() {
  for (const Request& request : std::exchange(TheStage().requests, {})) {
    if (!Carry(request)) TheStage().requests.push_back(request);
  }
}

void Lifecycle::UnloadEverything() {
  for (const Ref<Scene>& scene : Scenes::All()) Scenes::UnloadNow(scene);
  DestroyRoots(KeptScene());
  TheStage().requests.clear();
}

namespace Scenes {

Shared<SceneOperation> Load(std::string name, LoadMode mode) { return Ask(std::move(name), mode); }

Shared<SceneOperation> Unload(const Ref<Scene>& scene) {
  Shared<SceneOperation> operation = Ask(std::nullopt, LoadMode::Additive);
  operation->scene = scene;
  return operation;
}

void UnloadNow(const Ref<Scene>& scene) {
  Stage& stage = TheStage();
  if (scene) DestroyRoots(*scene);
  const int index = seq::FindIndex(stage.loaded, [&](const auto& loaded) { return scene == loaded.get(); });
  if (index < 0) return;
  stage.loaded[index]->EndLifetime();
  Lifecycle::Bury(std::move(stage.loaded[index]));
  stage.loaded.erase(stage.loaded.begin() + index);
  if (!stage.active) stage.active = seq::LastOrDefault(All());
}

Event<const Ref<Scene>&, LoadMode>& Loaded() { return TheStage().onLoaded; }

Ref<Scene> Active() { return TheStage().active; }
std::string ActiveName() { return Active() ? Active()->Name() : ""; }
void SetActive(const Ref<Scene>& scene) { TheStage().active = &*scene; }

Ref<Scene> Find(std::string_view name) {
  return seq::Find(All(), [&](const Ref<Scene>& scene) { return scene->Name() == name; });
}

std::vector<Ref<Scene>> All() {
  return seq::Select(TheStage().loaded, [](const auto& scene) { return Ref<Scene>(scene.get()); });
}

void MoveTo(const Ref<SceneObject>& object, const Ref<Scene>& scene) { Lifecycle::Move(*object, nullptr, &*scene); }

std::vector<Ref<SceneObject>> AllRoots() {
  std::vector<Ref<SceneObject>> roots = TheStage().kept.Roots();
  for (const auto& scene : TheStage().loaded) seq::Append(roots, scene->Roots());
  return roots;
}

Ref<SceneObject> FindObject(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  for (const Ref<SceneObject>& root : AllRoots()) {
    if (SceneObject* found = FindActive(*root, path.substr(fromRoot ? 1 : 0), !fromRoot)) return found;
  }
  return nullptr;
}

std::vector<void*> FindAll(SceneObject::Caster cast, bool firstOnly) {
  std::vector<void*> found;
  for (const Ref<SceneObject>& root : AllRoots()) {
    if (!root->IsActiveInHierarchy()) continue;
    if (!firstOnly) {
      seq::Append(found, root->FindAll(cast, SceneObject::Reach::Down, false));
    } else if (void* first = root->FindFirst(cast, SceneObject::Reach::Down, false)) {
      return {first};
    }
  }
  return found;
}

}  // namespace Scenes

}  // namespace Lumo
