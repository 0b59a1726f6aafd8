/*
 * Takes objects and their components from creation to release, and runs their hooks. CreateHeld
 * builds a tree that counts as inactive; Release lets Refresh settle its states, run OnCreate and
 * OnEnable, and list the components for the frame hooks. Host::RunFrame then calls
 * RunFirstFrameHooks, RunFrameHooks, RunDelayedCalls, RunLateHooks and RunDestruction in that
 * order. What is destroyed ends its lifetime at once but lies in a graveyard until RunDestruction,
 * as its own code may still be running. The lists are kept in one Books without a lock, so they
 * belong to one thread.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <limits>

#include "base/engine_log.h"
#include "base/seq.h"

namespace Lumo {
namespace {

struct TimedCall {
  double time;
  int64_t frame;
  Ref<const Component> owner;
  Callback<> call;
};

struct Books {
  // CreateHeld lists only the top object of a held tree, since IsHeld counts everything within it.
  std::vector<const SceneObject*> held;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> ticking;
  std::vector<TimedCall> calls;
  // Kept here while RunDelayedCalls goes through them, so that CancelCalls can reach those still
  // to come.
  std::vector<TimedCall> dueCalls;
  std::vector<TimedCall> destructions;
  // Destroyed, but perhaps still on the stack.
  std::vector<std::shared_ptr<void>> graveyard;
  // Buried in this frame and in the one before, and freed from the end of the next frame on.
  std::vector<std::shared_ptr<void>> nextGraveyard, laterGraveyard;
  // Dead objects whose time has come, freed a few at a time.
  std::vector<std::unique_ptr<SceneObject>> freeing;
  // A buried scene's objects are among them.
  bool isFreeingScene = false;
};

Books& TheBooks() {
  static Books* books = new Books;
  return *books;
}

// The slack keeps a sum of rounded frame times that falls a hair short from costing one more
// frame.
bool HasCome(double time) { return Clocks::Get().scaled + Clocks::kSlack >= time; }

template <class F>
std::vector<TimedCall> TakeDue(std::vector<TimedCall>& calls, F isDue) {
  // The predicate is asked twice about each call, so it must answer the same both times, or a call
  // is lost or runs again.
  std::vector<TimedCall> due = seq::Where(calls, isDue);
  std::erase_if(calls, isDue);
  return due;
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& wanted) {
  const auto place = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &wanted; });
  std::unique_ptr<T> taken = std::move(*place);
  list.erase(place);
  return taken;
}

// A whole screen's objects freed at once take a frame as long as building it. Freed in slices instead, a screen
// leaves over a few frames; a popup's objects go in one.
constexpr int kObjectsFreedPerFrame = 500;

// A dead object leaves the graveyard for the queue of objects to free, never freed on the way.
std::shared_ptr<void> Grave(std::unique_ptr<SceneObject> object) {
  return {object.release(), [](void* dead) { TheBooks().freeing.emplace_back(static_cast<SceneObject*>(dead)); }};
}

}  // namespace

Clocks& Clocks::Get() {
  static Clocks clocks;
  return clocks;
}

SceneObject* Lifecycle::CreateHeld(std::string name, SceneObject* parent, Scene* scene) {
  auto* object = new SceneObject;
  object->name = std::move(name);
  Attach(std::unique_ptr<SceneObject>(object), parent, scene);
  if (!parent || !IsHeld(*parent)) TheBooks().held.push_back(object);
  return object;
}

void Lifecycle::Release(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) std::erase(TheBooks().held, object.Get());
  Refresh(objects);
}

bool Lifecycle::IsHeld(const SceneObject& object) {
  return seq::Any(TheBooks().held, [&](const SceneObject* root) { return object.IsWithin(root); });
}

const std::vector<std::unique_ptr<SceneObject>>& Lifecycle::Siblings(const SceneObject& object) {
  static const std::vector<std::unique_ptr<SceneObject>> kNone;
  return object.parent ? object.parent->children : object.scene ? object.scene->roots : kNone;
}

std::unique_ptr<SceneObject> Lifecycle::Detach(SceneObject& object) {
  if (object.parent) object.parent->InvalidateLayout();
  std::unique_ptr<SceneObject> owned = TakeOut(object.parent ? object.parent->children : object.scene->roots, object);
  object.parent = nullptr;
  object.scene = nullptr;
  return owned;
}

void Lifecycle::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
  object->parent = parent;
  object->scene = parent ? nullptr : scene ? scene : &SceneForNewRoots();
  object->InvalidateLayout();
  std::vector<std::unique_ptr<SceneObject>>& siblings = parent ? parent->children : object->scene->roots;
  if (siblings.capacity() == 0) siblings.reserve(4);
  siblings.push_back(std::move(object));
}

void Lifecycle::Move(SceneObject& object, SceneObject* parent, Scene* scene) {
  if (object.destroying) return;
  // Checked before anything is detached, so a refused move leaves the tree as it was. Under its
  // own descendant the object would form a loop that no scene owns.
  if (parent && parent->IsWithin(&object)) throw std::logic_error(object.Path() + " cannot become its own descendant");
  Attach(Detach(object), parent, scene);
  Refresh({&object});
}

void Lifecycle::MoveAmongSiblings(SceneObject& object, int index) {
  if (object.destroying) return;
  auto& siblings = object.parent ? object.parent->children : object.scene->roots;
  std::unique_ptr<SceneObject> owned = TakeOut(siblings, object);
  // The index counts without the object, so it is the place where the object ends up: moving A to
  // 2 in A B C D leaves B C D, then gives B C A D. An index of 9 is cut to 3, the last place.
  siblings.insert(siblings.begin() + Clamp(index, 0, seq::Size(siblings)), std::move(owned));
  object.InvalidateLayout();
}

void Lifecycle::UpdateActiveStates(SceneObject& object, std::vector<Ref<Component>>& affected) {
  const bool active = object.activeSelf && !object.destroying && !seq::Contains(TheBooks().held, &object) &&
                      (!object.parent || object.parent->activeInHierarchy);
  if (active == object.activeInHierarchy) return;
  object.activeInHierarchy = active;
  // Children go first, so their components' hooks run before the parent's.
  for (const auto& child : object.children) UpdateActiveStates(*child, affected);
  for (const auto& component : object.components) affected.push_back(component.get());
}

// Every state is settled before any hook runs, so that a hook can find the objects that come after it.
void Lifecycle::Refresh(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Ref<Component>> affected;
  for (const Ref<SceneObject>& object : objects) {
    if (object) UpdateActiveStates(*object, affected);
  }
  for (const Ref<Component>& component : affected) {
    if (component) Refresh(*component);
  }
}

// Each hook may change the very state that is being applied, so it is read again after each.
void Lifecycle::Refresh(Component& component) {
  const auto isActive = [&] { return component.object->activeInHierarchy && !component.destroying; };
  // Needs an active object but not an enabled component: a disabled one gets its OnCreate, though
  // no OnEnable yet.
  if (isActive() && !std::exchange(component.created, true)) RunLogged([&] { component.OnCreate(); });
  const bool shouldRun = isActive() && component.enabled;
  if (shouldRun != std::exchange(component.running, shouldRun)) {
    if (shouldRun && !component.started) TheBooks().unstarted.push_back(&component);
    // `listed` is never reset, so a component has at most one entry, and one that RunFrameHooks
    // dropped is not added again.
    if (shouldRun && !std::exchange(component.listed, true)) TheBooks().ticking.push_back(&component);
    RunLogged([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
  }
  // Tests the object's state, not `enabled`: a disabled component keeps its routines.
  if (!isActive()) component.StopAllRoutines();
}

// Marks the whole tree before a hook runs, so that a Destroy called from a hook on an object in it
// returns at once. Components already being destroyed are left out and get no second OnDestroy.
// Unlike in UpdateActiveStates, a parent's components come before its children's.
void Lifecycle::MarkDestroying(SceneObject& object, std::vector<Ref<Component>>& affected) {
  object.destroying = true;
  for (const auto& component : object.components) {
    if (!std::exchange(component->destroying, true)) affected.push_back(component.get());
  }
  for (const auto& child : object.children) MarkDestroying(*child, affected);
}

// Goes by the tree as it is now, so children that a hook attached meanwhile are ended too.
void Lifecycle::EndLifetimes(SceneObject& object) {
  for (const auto& child : object.children) EndLifetimes(*child);
  for (const auto& component : object.components) {
    component->StopAllRoutines();
    component->EndLifetime();
  }
  std::erase(TheBooks().held, &object);
  object.destroying = true;
  object.activeInHierarchy = false;
  object.EndLifetime();
}

void Lifecycle::Destroy(SceneObject& object) {
  if (object.destroying) return;
  std::vector<Ref<Component>> affected;
  MarkDestroying(object, affected);
  for (const Ref<Component>& component : affected) {
    if (component) Refresh(*component);
  }
  for (const Ref<Component>& component : affected) {
    if (component && component->created) RunLogged([&] { component->OnDestroy(); });
  }
  EndLifetimes(object);
  TheBooks().graveyard.push_back(Grave(Detach(object)));
}

void Lifecycle::Destroy(Component& component) {
  if (std::exchange(component.destroying, true)) return;
  Refresh(component);
  if (component.created) RunLogged([&] { component.OnDestroy(); });
  component.EndLifetime();
  component.object->InvalidateLayout();
  TheBooks().graveyard.push_back(TakeOut(component.object->components, component));
}

void Lifecycle::DestroyLater(Callback<> destroy, float delay) {
  // The time is scaled, so a delay does not run down while the scale is 0.
  TheBooks().destructions.push_back({Clocks::Get().scaled + delay, 0, nullptr, std::move(destroy)});
}

void Lifecycle::Bury(std::unique_ptr<Scene> scene) {
  Books& books = TheBooks();
  books.graveyard.push_back(std::move(scene));
  // What was destroyed earlier in the frame waits along with the scene. Buried in frame 10, they
  // move to laterGraveyard at the end of frame 10 and are let go at the end of frame 11.
  seq::Append(books.nextGraveyard, std::exchange(books.graveyard, {}));
}

void Lifecycle::CallAfter(const Component& owner, float seconds, Callback<> call) {
  // The frame number keeps even a call with zero seconds out of the frame that asked for it: asked
  // for in frame 10, it comes in frame 11 at the earliest.
  TheBooks().calls.push_back({Clocks::Get().scaled + seconds, Clocks::Get().frame, &owner, std::move(call)});
}

void Lifecycle::CancelCalls(const Component& owner) {
  std::erase_if(TheBooks().calls, [&](const TimedCall& call) { return call.owner == &owner; });
  for (TimedCall& call : TheBooks().dueCalls) {
    // RunDelayedCalls may be going through this list, so the entry is only marked, not erased.
    if (call.owner == &owner) call.owner = nullptr;
  }
}

// Pairs components and children by position and skips a pair whose type or name differs. No
// Refresh follows here, so the copied `activeSelf` and `enabled` take effect at the copy's next
// one.
void Lifecycle::CopyState(const SceneObject& original, SceneObject& copy) {
  copy.activeSelf = original.activeSelf;
  copy.anchored = original.anchored;
  copy.scale = original.scale;
  copy.rotation = original.rotation;
  copy.anchorMin = original.anchorMin;
  copy.anchorMax = original.anchorMax;
  copy.pivot = original.pivot;
  copy.sizeDelta = original.sizeDelta;
  copy.hints = original.hints;
  copy.sortingOrder = original.sortingOrder;
  copy.layer = original.layer;
  for (size_t i = 0; i < std::min(copy.components.size(), original.components.size()); ++i) {
    Component& to = *copy.components[i];
    const Component& from = *original.components[i];
    if (typeid(to) != typeid(from)) continue;
    to.enabled = from.enabled;
    to.CopyStateFrom(from);
  }
  for (size_t i = 0; i < std::min(copy.children.size(), original.children.size()); ++i) {
    if (copy.children[i]->name == original.children[i]->name) CopyState(*original.children[i], *copy.children[i]);
  }
}

// Every layout pass calls this for each object it resized, so it takes the components as they are, with no cast to
// find them. The list is copied first: a hook may add or remove components.
void Lifecycle::NotifySizeChanged(const SceneObject& object) {
  std::vector<Ref<Component>> components;
  components.reserve(object.OwnedComponents().size());
  for (const auto& component : object.OwnedComponents()) {
    if (component->IsAlive()) components.emplace_back(component.get());
  }
  for (const Ref<Component>& component : components) {
    if (component && component->running) RunLogged([&] { component->OnSizeChanged(); });
  }
}

void Lifecycle::NotifyPause(bool paused) {
  for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
    if (component) RunLogged([&] { component->OnPause(paused); });
  }
}

void Lifecycle::RunFirstFrameHooks() {
  // Repeats until none is left, so that components enabled by one of these hooks start in the same
  // frame.
  while (!TheBooks().unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(TheBooks().unstarted, {})) {
      // One that is not running leaves the list with `started` still false, so Refresh lists it
      // again when it next runs.
      if (!component || !component->running || std::exchange(component->started, true)) continue;
      RunLogged([&] { component->OnFirstFrame(); });
    }
  }
}

void Lifecycle::RunFrameHooks() {
  std::vector<Ref<Component>>& ticking = TheBooks().ticking;
  std::erase_if(ticking, [](const Ref<Component>& component) {
    return !component || !(component->wantsFrames || component->wantsLateFrames);
  });
  // Walks by index and reads the size anew, as a hook may add entries and move the vector's
  // storage. A component that a hook enables for the first time is not started yet: its
  // OnFirstFrame comes in RunLateHooks, its OnFrame in the next frame.
  for (size_t i = 0; i < ticking.size(); ++i) {
    Component* component = ticking[i].Get();
    if (component && component->running && component->started && component->wantsFrames) {
      RunLogged([&] { component->OnFrame(); });
    }
  }
}

void Lifecycle::RunLateHooks() {
  RunFirstFrameHooks();
  const std::vector<Ref<Component>>& ticking = TheBooks().ticking;
  for (size_t i = 0; i < ticking.size(); ++i) {
    Component* component = ticking[i].Get();
    if (component && component->running && component->started && component->wantsLateFrames) {
      RunLogged([&] { component->OnLateFrame(); });
    }
  }
}

void Lifecycle::RunDelayedCalls() {
  Books& books = TheBooks();
  books.dueCalls = TakeDue(books.calls, [](const TimedCall& call) {
    // Calls whose owner is gone are taken too, which clears them out; the loop below skips them.
    return !call.owner || (call.frame < Clocks::Get().frame && HasCome(call.time));
  });
  for (const TimedCall& call : books.dueCalls) {
    if (call.owner) RunLogged(call.call);
  }
  books.dueCalls.clear();
}

bool Lifecycle::RunDestruction() {
  Books& books = TheBooks();
  const auto isDue = [](const TimedCall& destruction) { return !destruction.call || HasCome(destruction.time); };
  // Repeats because a destruction may ask for another with no delay, which is then due in this
  // frame as well.
  for (std::vector<TimedCall> due; !(due = TakeDue(books.destructions, isDue)).empty();) {
    for (const TimedCall& destruction : due) destruction.call();
  }
  if (!books.laterGraveyard.empty()) books.isFreeingScene = true;
  // Each list is emptied before its contents go, so a destructor that adds to it does not change a
  // list being cleared; the loop below repeats until nothing is added.
  std::exchange(books.laterGraveyard, {}).clear();
  while (!books.graveyard.empty()) std::exchange(books.graveyard, {}).clear();
  books.laterGraveyard = std::exchange(books.nextGraveyard, {});
  FreeObjects(kObjectsFreedPerFrame);
  // True in the one frame that empties the queue after a scene was buried. If 1200 objects wait,
  // three frames free 500, 500 and 200, and only the third returns true.
  return books.freeing.empty() && std::exchange(books.isFreeingScene, false);
}

// Each object is freed without its children, which wait their turn in the queue.
void Lifecycle::FreeObjects(int count) {
  std::vector<std::unique_ptr<SceneObject>>& freeing = TheBooks().freeing;
  for (; count > 0 && !freeing.empty(); --count) {
    const std::unique_ptr<SceneObject> object = std::move(freeing.back());
    freeing.pop_back();
    for (std::unique_ptr<SceneObject>& child : std::exchange(object->children, {})) {
      // The parent is gone by the time the child's turn comes.
      child->parent = nullptr;
      freeing.push_back(std::move(child));
    }
  }
}

void Lifecycle::FreeEverything() {
  do {
    // A scene buried just before needs two passes: the first moves it to laterGraveyard, the
    // second lets it go.
    RunDestruction();
  } while (!TheBooks().laterGraveyard.empty());
  // The passes above free at most 500 objects each, so the rest goes here.
  FreeObjects(std::numeric_limits<int>::max());
}

}  // namespace Lumo
