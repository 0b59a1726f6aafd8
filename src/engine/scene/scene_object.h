// A node of a scene's tree. It has a place in 3D (y up) and a rectangle, owns its children and components, and is
// held by Ref<SceneObject>. Trees are normally declared with ui::Node and made by Instantiate (engine/ui/node.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/lifetime.h"
#include "base/math.h"

namespace Lumo {

class Component;
class Scene;
struct Matrix;
struct NodeData;

// What an object asks of the row, column or grid it is in.
struct LayoutHints {
  Vec2 preferred = {-1, -1};  // Negative: as large as the content.
  float grow = 0;             // Its share of the room left along the row or column.
  bool floating = false;      // Placed by its anchors alone.
  bool fitWidth = false;      // Sizes itself to its content.
  bool fitHeight = false;

  bool operator==(const LayoutHints&) const = default;
};

class SceneObject final : public Lifetime {
 public:
  // Without a parent the object is a root of the active scene.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
  SceneObject(const SceneObject&) = delete;
  ~SceneObject();

  std::string name;

  // At the end of the frame (or of the frame in which `delay` scaled seconds have passed), or at once.
  void Destroy(float delay = 0);
  void DestroyNow();
  // Hides the children at once and destroys them at the end of the frame.
  void DestroyChildren();
  // Moves this object's root into the scene that no load replaces.
  void KeepAcrossScenes();
  // Builds the object's node again and carries over placement, active state, text, sprite and colour.
  Ref<SceneObject> Copy(const Ref<SceneObject>& parent = nullptr) const;

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // Tree.
  Ref<Scene> GetScene() const;
  Ref<SceneObject> Parent() const { return parent; }
  Ref<SceneObject> Root();
  void SetParent(const Ref<SceneObject>& newParent, bool keepWorldPlace = false);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<SceneObject> Child(int index) const { return children.at(index).get(); }
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  bool IsWithin(const SceneObject* ancestor) const;    // Also true for the object itself.
  Ref<SceneObject> Find(std::string_view path) const;  // "child/grandchild"
  Ref<SceneObject> FindDescendant(std::string_view wanted) const;
  std::string Path() const;  // "/root/child"

  // Components. T may be a base class, or an interface that derives from nothing (use FindInterface for those).
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Ref<T> added = component;
    Adopt(component);
    return added;
  }
  template <class T>
  T* FindInterface() const {
    return static_cast<T*>(FindFirst(&Cast<T>, Reach::Self, true));
  }
  template <class T>
  Ref<T> GetComponent() const {
    return FindInterface<T>();
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  // These include the object itself.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(FindFirst(&Cast<T>, Reach::Down, includeInactive));
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return static_cast<T*>(FindFirst(&Cast<T>, Reach::Up, true));
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return AsRefs<T>(FindAll(&Cast<T>, Reach::Self, true));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return AsRefs<T>(FindAll(&Cast<T>, Reach::Down, includeInactive));
  }

  // Place. The position is that of the pivot; rotations are degrees about z, then x, then y.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 value) { scale = value; }
  Vec3 LocalRotation() const { return rotation; }
  void SetLocalRotation(Vec3 degrees) { rotation = degrees; }
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  Vec3 WorldScale() const;
  Vec3 LocalToWorld(Vec3 point) const;
  Vec3 WorldToLocal(Vec3 point) const;
  Matrix LocalMatrix() const;
  Matrix WorldMatrix() const;

  // Rectangle. Anchors are fractions of the parent's rectangle; the size is the anchors' span plus the size delta.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value) { pivot = value; }
  Vec2 AnchoredPosition() const { return anchored.XY(); }
  void SetAnchoredPosition(Vec2 position) { anchored = Vec3::From(position, anchored.z); }
  Vec2 SizeDelta() const { return sizeDelta; }
  // Also becomes the preferred size on each axis that has one.
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const;
  void SetSize(Vec2 size);
  // The distances of the lower left and upper right corners from their anchors.
  Vec2 OffsetMin() const { return anchored.XY() - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  void FillParent();
  Rect LocalRect() const;  // Around the pivot.
  Rect WorldRect() const;  // The bounds of its corners.

  const LayoutHints& Hints() const { return hints; }
  void SetHints(const LayoutHints& value);
  // Asks the next layout step to place this object's content again. The engine's own setters call it.
  void InvalidateLayout();
  // Lays out this object's whole tree at once, so that sizes and positions can be read.
  void LayOutNow();

  // Drawing and input. An object without an order or a layer of its own takes its parent's; roots take 0.
  std::optional<int> sortingOrder;
  std::optional<int> layer;
  int SortingOrder() const;
  // The rectangle catches the pointer. Adding a pointer handler sets this; pictures and texts alone let taps through.
  bool catchesPointer = false;
  // Children are drawn and hit only inside the rectangle.
  bool clipsChildren = false;

  // For the engine's own walks, which must not change the tree.
  const std::vector<std::unique_ptr<SceneObject>>& OwnedChildren() const { return children; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

  using Caster = void* (*)(Component*);
  enum class Reach { Self, Down, Up };
  template <class T>
  static void* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  // What `cast` gives for this component, remembered for each concrete class: a dynamic_cast compares the names of
  // classes, and look-ups and the draw list ask the same question of every component in every frame.
  static void* CastOnce(Component* component, Caster cast);
  template <class T>
  static T* As(const Component* component) {
    return static_cast<T*>(CastOnce(const_cast<Component*>(component), &Cast<std::remove_const_t<T>>));
  }
  template <class T>
  static std::vector<Ref<T>> AsRefs(const std::vector<void*>& found) {
    std::vector<Ref<T>> refs;
    for (void* component : found) refs.push_back(static_cast<T*>(component));
    return refs;
  }
  void* FindFirst(Caster cast, Reach reach, bool includeInactive) const;
  std::vector<void*> FindAll(Caster cast, Reach reach, bool includeInactive) const;

 private:
  friend struct Lifecycle;
  friend struct LayoutPass;
  friend struct NodeBuilder;

  SceneObject();
  void Adopt(Component* component);
  Vec2 AnchorPoint() const;

  Scene* scene = nullptr;  // Roots only.
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::shared_ptr<const NodeData> origin;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool destroying = false;

  Vec3 anchored;
  Vec3 scale = Vec3::One();
  Vec3 rotation;
  Vec2 anchorMin = {0.5f, 0.5f};
  Vec2 anchorMax = {0.5f, 0.5f};
  Vec2 pivot = {0.5f, 0.5f};
  Vec2 sizeDelta;
  LayoutHints hints;
  Vec2 laidOutSize = {-1, -1};
  bool layoutDirty = true;
};

}  // namespace Lumo
