/*
 * Builds and searches the object tree and attaches components to it, while creation, moves,
 * destruction and active states are handed to Lifecycle. Component look-ups go through Search,
 * which asks CastOnce about each live component and reports matches to a callback that can stop
 * the walk. Scene and sorting order are read by walking up the parents. Hooks may run inside the
 * calls to Lifecycle, so an object's own fields are set before them.
 */
#include "engine/scene/scene_object.h"

#include <cstdint>
#include <typeindex>
#include <unordered_map>

#include "base/seq.h"
#include "base/strings.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/pointer.h"

namespace Lumo {
namespace {

// Calls `visit` for each match until it returns true.
template <class F>
bool Search(const SceneObject& object, SceneObject::Caster cast, SceneObject::Reach reach, bool includeInactive,
            const F& visit) {
  // An object's own components come before those of its parent or children, so the nearest match
  // wins on the way up. Components whose lifetime has ended are passed over.
  for (const auto& component : object.OwnedComponents()) {
    void* match = component->IsAlive() ? SceneObject::CastOnce(component.get(), cast) : nullptr;
    if (match && visit(match)) return true;
  }
  if (reach == SceneObject::Reach::Up) {
    return object.Parent() && Search(*object.Parent(), cast, reach, includeInactive, visit);
  }
  // Only children are tested for being active: the object the search starts from is searched even
  // when it is inactive itself.
  return reach == SceneObject::Reach::Down && seq::Any(object.OwnedChildren(), [&](const auto& child) {
           return (includeInactive || child->IsActiveSelf()) && Search(*child, cast, reach, includeInactive, visit);
         });
}

// A component is always a whole object of its class, so the distance from its Component part to the part that a cast
// finds is the same for every component of that class.
struct CastKey {
  const std::type_info* type;
  SceneObject::Caster cast;
  bool operator==(const CastKey&) const = default;
};

struct CastKeyHash {
  size_t operator()(const CastKey& key) const {
    return std::hash<const void*>()(key.type) * 31 ^ std::hash<const void*>()(reinterpret_cast<const void*>(key.cast));
  }
};

// Zero cannot mean "no match", because it is the valid distance of a part that starts where the
// Component does.
constexpr ptrdiff_t kNoMatch = PTRDIFF_MIN;

}  // namespace

void* SceneObject::CastOnce(Component* component, Caster cast) {
  // One table per thread, so no lock is needed.
  thread_local std::unordered_map<CastKey, ptrdiff_t, CastKeyHash> offsets;
  // The entry starts as kNoMatch, so a failed cast is remembered as well and not tried again.
  const auto [entry, isNew] = offsets.try_emplace({&typeid(*component), cast}, kNoMatch);
  if (isNew) {
    void* match = cast(component);
    // If the part found lies 16 bytes after the Component, 16 is stored, and later calls for that
    // class just add 16.
    if (match) entry->second = static_cast<char*>(match) - reinterpret_cast<char*>(component);
    return match;
  }
  return entry->second == kNoMatch ? nullptr : reinterpret_cast<char*>(component) + entry->second;
}

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  const Ref<SceneObject> object = Lifecycle::CreateHeld(std::move(name), parent.Get(), nullptr);
  Lifecycle::Release({object});
  return object;
}

void SceneObject::Destroy(float delay) { Lifecycle::DestroyLater(Method(this, &SceneObject::DestroyNow), delay); }
void SceneObject::DestroyNow() { Lifecycle::Destroy(*this); }

void SceneObject::DestroyChildren() {
  // Children() returns a copy, so hooks that change the tree do not disturb this loop. Each Ref is
  // tested again before each use, since a child may be gone by then.
  for (const Ref<SceneObject>& child : Children()) {
    if (child) child->Destroy();
    if (child) child->SetActive(false);
  }
}

void SceneObject::KeepAcrossScenes() {
  if (!destroying && Root()->scene != &Lifecycle::KeptScene())
    Lifecycle::Move(*Root(), nullptr, &Lifecycle::KeptScene());
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf, active) == active) return;
  InvalidateLayout();
  Lifecycle::Refresh({this});
}

Ref<Scene> SceneObject::GetScene() const { return parent ? parent->GetScene() : Ref<Scene>(scene); }
Ref<SceneObject> SceneObject::Root() { return parent ? parent->Root() : Ref<SceneObject>(this); }

void SceneObject::SetParent(const Ref<SceneObject>& newParent, bool keepWorldPlace) {
  // With an unchanged parent nothing is adjusted, whatever keepWorldPlace says.
  if (newParent == parent) return;
  // Place, scale and size depend on the parent, so they are measured before the move.
  const Vec3 position = keepWorldPlace ? WorldPosition() : Vec3();
  const Vec3 worldScale = WorldScale();
  const Vec2 size = keepWorldPlace ? Size() : Vec2();
  Lifecycle::Move(*this, newParent.Get(), GetScene().Get());
  if (!keepWorldPlace) return;
  const Vec3 outer = parent ? parent->WorldScale() : Vec3::One();
  if (outer.x != 0 && outer.y != 0) {
    // A world scale of 2 under a parent scaled by 4 gives a local 0.5. A parent flattened to zero
    // in x or y leaves the local scale alone, which avoids dividing by zero.
    scale = {worldScale.x / outer.x, worldScale.y / outer.y, outer.z != 0 ? worldScale.z / outer.z : scale.z};
  }
  SetSize(size);
  // Comes after the size, because a new size can put the parent's layout out of date, and the
  // anchor point is measured from the parent's rectangle.
  SetWorldPosition(position);
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  return seq::Select(children, [](const auto& child) { return Ref<SceneObject>(child.get()); });
}

int SceneObject::SiblingIndex() const {
  return seq::FindIndex(Lifecycle::Siblings(*this), [this](const auto& sibling) { return sibling.get() == this; });
}

void SceneObject::SetSiblingIndex(int index) { Lifecycle::MoveAmongSiblings(*this, index); }

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
  return this == ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name: for "a/b", if the first "a" has no "b", the next "a" is tried.
    if (Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    // Depth first: a match deep under the first child wins over a second child with that name.
    if (Ref<SceneObject> found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

std::string SceneObject::Path() const { return (parent ? parent->Path() : "") + "/" + name; }

int SceneObject::SortingOrder() const { return sortingOrder ? *sortingOrder : parent ? parent->SortingOrder() : 0; }

void SceneObject::Adopt(Component* component) {
  // Most objects have a few components: room for them at once saves growing the list one at a time.
  if (components.capacity() == 0) components.reserve(4);
  components.emplace_back(component);
  component->object = this;
  // A component added during its object's destruction shares that state at once.
  component->destroying = destroying;
  if (!IsAlive()) component->EndLifetime();
  if (dynamic_cast<PointerHandler*>(component)) catchesPointer = true;
  InvalidateLayout();
  // Last, since hooks may run here and need the component to have its object.
  Lifecycle::Refresh(*component);
}

void* SceneObject::FindFirst(Caster cast, Reach reach, bool includeInactive) const {
  void* found = nullptr;
  // Search passes only non-null matches, so this stops at the first. The pointer is already that
  // of the part `cast` found and may only be cast back to that same type.
  Search(*this, cast, reach, includeInactive, [&](void* match) { return (found = match) != nullptr; });
  return found;
}

std::vector<void*> SceneObject::FindAll(Caster cast, Reach reach, bool includeInactive) const {
  std::vector<void*> found;
  Search(*this, cast, reach, includeInactive, [&](void* match) {
    found.push_back(match);
    // False keeps the search going, so each match is collected in the order of the walk.
    return false;
  });
  return found;
}

}  // namespace Lumo
