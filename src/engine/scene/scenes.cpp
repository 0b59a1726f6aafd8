/*
 * Keeps the loaded scenes and carries out the loads and unloads asked of them. Load and Unload
 * only queue a request and hand back its operation; FinishSceneOperations later works through the
 * queue, and UnloadNow and LoadNow skip it. A load adds an empty scene, builds its roots, releases
 * them, then raises Loaded and marks the operation done. A replacing load may be split over two
 * calls, the new scene being built in the first and taking the place of the others in the second.
 * All of this shares one Stage, and hooks run on the way may change it.
 */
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

// A scene built in one frame that replaces the others in the next. Until then it is in no list of scenes.
struct Ahead {
  Request request;
  std::unique_ptr<Scene> scene;
};

// The scene of kept objects stands outside `loaded`, so UnloadAll passes it over.
struct Stage {
  Scene kept{"Kept"};
  std::vector<std::unique_ptr<Scene>> loaded;
  Ref<Scene> active;
  std::vector<Request> requests;
  std::optional<Ahead> ahead;
  Event<const Ref<Scene>&, LoadMode> onLoaded;
};

// Never deleted, so that code running as the program ends can still reach it.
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
  // The list is read afresh each round to catch the roots that hooks made in the last one. Eight
  // rounds are the limit, so a hook that makes a new root each time cannot keep this going
  // forever.
  for (int round = 0; round < 8 && !scene.OwnedRoots().empty(); ++round) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
      if (root) root->DestroyNow();
    }
  }
}

bool IsKnown(const std::string& name) {
  if (Catalogue::Get().HasScene(name)) return true;
  EngineLog::Error("There is no scene \"" + name + "\"");
  return false;
}

void BuildRoots(Scene& scene) {
  for (const ui::Node& root : Catalogue::Get().SceneRoots(scene.Name())) {
    RunLogged([&] { NodeBuilder::BuildHeld(root, nullptr, &scene); });
  }
}

void UnloadAll() {
  // All gives a list of its own, so UnloadNow can erase from `loaded` during the loop.
  for (const Ref<Scene>& old : Scenes::All()) Scenes::UnloadNow(old);
}

Ref<Scene> Build(const std::string& name, LoadMode mode) {
  // Checked before anything is unloaded: a wrong name leaves the present scenes as they are.
  if (!IsKnown(name)) return nullptr;
  if (mode == LoadMode::Replace) UnloadAll();
  const Ref<Scene> scene = &AddEmptyScene(name);
  // Set outright, because AddEmptyScene leaves an active scene in place, and a hook run by
  // UnloadAll may have caused one to be made.
  if (mode == LoadMode::Replace) TheStage().active = scene;
  BuildRoots(*scene);
  Lifecycle::Release(scene->Roots());
  return scene;
}

void Finish(const Request& request, const Ref<Scene>& scene) {
  request.operation->scene = scene;
  if (scene) RunLogged([&] { Scenes::Loaded()(scene, request.mode); });
  // Set last, so that IsDone turns true only after the handlers of Loaded have been called. A load
  // without a scene ends here too, without that event.
  request.operation->progress = 1;
}

// The tree is built while the replaced scenes are still active. Objects made without a place while it is built go
// to it, as they would if it were built in its own frame.
void BuildAhead(const Request& request) {
  Stage& stage = TheStage();
  auto scene = std::make_unique<Scene>(*request.name);
  const Ref<Scene> active = std::exchange(stage.active, scene.get());
  BuildRoots(*scene);
  stage.active = active;
  stage.ahead = Ahead{request, std::move(scene)};
}

void PutAheadInPlace() {
  // Taken out of the stage before UnloadAll, whose hooks may come back to this code. The new scene
  // is not yet in `loaded`, so it is not unloaded with the others.
  Ahead ahead = std::move(*TheStage().ahead);
  TheStage().ahead.reset();
  UnloadAll();
  const Ref<Scene> scene = TheStage().loaded.emplace_back(std::move(ahead.scene)).get();
  TheStage().active = scene;
  Lifecycle::Release(scene->Roots());
  Finish(ahead.request, scene);
}

bool IsBuiltAhead(const Request& request) {
  // IsKnown comes last because it logs an error; the test of the name comes first because later
  // ones dereference it.
  return request.name && request.mode == LoadMode::Replace && request.operation->allowActivation &&
         Catalogue::Get().IsBuiltAhead(*request.name) && IsKnown(*request.name);
}

// False while a load is held back.
bool Carry(const Request& request) {
  SceneOperation& operation = *request.operation;
  if (!request.name) {
    // An unload does not look at allowActivation.
    Scenes::UnloadNow(operation.scene);
  } else if (operation.allowActivation) {
    return Finish(request, Build(*request.name, request.mode)), true;
  } else {
    operation.progress = 0.9f;
    return false;
  }
  // Only an unload gets here; Finish sets the progress of a load.
  operation.progress = 1;
  return true;
}

Shared<SceneOperation> Ask(std::optional<std::string> name, LoadMode mode) {
  // The caller and the queue share the operation, so allowActivation can still be changed while
  // the request waits.
  return TheStage().requests.emplace_back(Request{MakeShared<SceneOperation>(), std::move(name), mode}).operation;
}

// An inactive object hides everything below it. For "a/b" with `anywhere` set, an object named "a"
// is searched for a direct child "b"; failing that, its children are each tried with the whole
// "a/b". The rest of a path is matched with `anywhere` off, so that no level can be skipped.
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
// Does not wait for the queue and is never built ahead. The new operation allows activation, so
// the load is not held back.
void Lifecycle::LoadNow(const std::string& name) { Carry({MakeShared<SceneOperation>(), name, LoadMode::Replace}); }

// The requests after a scene built ahead wait for it to take its place.
void Lifecycle::FinishSceneOperations() {
  Stage& stage = TheStage();
  // The queue is emptied first, so that requests made by hooks during the loop wait for the next
  // call instead of changing the list being walked.
  const std::vector<Request> requests = std::exchange(stage.requests, {});
  if (stage.ahead) PutAheadInPlace();
  for (const Request& request : requests) {
    if (stage.ahead) {
      // With a load of X that is built ahead and then a load of Y, this call builds X and puts Y
      // back; the next puts X in place and then carries out Y.
      stage.requests.push_back(request);
    } else if (IsBuiltAhead(request)) {
      BuildAhead(request);
    } else if (!Carry(request)) {
      stage.requests.push_back(request);
    }
  }
}

void Lifecycle::UnloadEverything() {
  // A scene built ahead is not in `loaded`, so UnloadAll would miss it.
  if (TheStage().ahead) {
    std::unique_ptr<Scene> held = std::move(TheStage().ahead->scene);
    TheStage().ahead.reset();
    DestroyRoots(*held);
    held->EndLifetime();
    Bury(std::move(held));
  }
  UnloadAll();
  DestroyRoots(KeptScene());
  // Cleared last, which also drops what the destruction hooks have asked for.
  TheStage().requests.clear();
}

namespace Scenes {

Shared<SceneOperation> Load(std::string name, LoadMode mode) { return Ask(std::move(name), mode); }

Shared<SceneOperation> Unload(const Ref<Scene>& scene) {
  Shared<SceneOperation> operation = Ask(std::nullopt, LoadMode::Additive);
  // Set after queuing, which works because the request holds the same operation.
  operation->scene = scene;
  return operation;
}

void UnloadNow(const Ref<Scene>& scene) {
  Stage& stage = TheStage();
  if (scene) DestroyRoots(*scene);
  // Looked up only after the roots are gone, since their hooks may have changed the list. A scene
  // that is not in it loses its roots but is not buried.
  const int index = seq::FindIndex(stage.loaded, [&](const auto& loaded) { return scene == loaded.get(); });
  if (index < 0) return;
  stage.loaded[index]->EndLifetime();
  Lifecycle::Bury(std::move(stage.loaded[index]));
  stage.loaded.erase(stage.loaded.begin() + index);
  // With A, B and C loaded and B active, unloading B makes C active. Unloading A leaves B active.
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

// Both are dereferenced, so neither may be null.
void MoveTo(const Ref<SceneObject>& object, const Ref<Scene>& scene) { Lifecycle::Move(*object, nullptr, &*scene); }

std::vector<Ref<SceneObject>> AllRoots() {
  std::vector<Ref<SceneObject>> roots = TheStage().kept.Roots();
  for (const auto& scene : TheStage().loaded) seq::Append(roots, scene->Roots());
  return roots;
}

Ref<SceneObject> FindObject(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  for (const Ref<SceneObject>& root : AllRoots()) {
    // "/menu/play" matches only a root "menu" with a child "play", while "menu/play" may begin at
    // any depth.
    if (SceneObject* found = FindActive(*root, path.substr(fromRoot ? 1 : 0), !fromRoot)) return found;
  }
  return nullptr;
}

// The pointers are untyped: the caller must cast them to the type that `cast` was made for, as
// FindComponent does.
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
