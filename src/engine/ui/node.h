// A ui::Node describes a tree of objects, and Instantiate builds it: whole and wired, before any creation hook runs.
// A node is a cheap value that can be built any number of times, so it is also what a template field holds.
//
//   ui::Node FriendRow::Layout() {
//     return Row({Image().As(icon).Size(96, 96),
//                 Text().As(nameText).Grow(),
//                 Tappable({Text("解除")}).OnTap(this, &FriendRow::OnRemove).Width(160)}).Gap(12).Padding(8);
//   }
//
// In a Row or Column a child is as large as its content along it (or Width/Height, or Grow) and stretched across it.
// Anywhere else a child fills its parent, except on an axis where it has a size: there it is centred. At and Dock
// take a child out of both rules.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Lumo {

struct NodeBuilder;
struct NodeData;

namespace ui {

enum class Edge { Left, Top, Right, Bottom };

class Node {
 public:
  using Step = Callback<void(SceneObject&)>;

  // The empty node: no template. As a child it is left out.
  Node();
  Node(std::nullptr_t);
  Node(const Node& other);
  Node& operator=(const Node& other);
  ~Node();
  explicit operator bool() const;
  bool operator==(const Node& other) const;

  Node& Named(std::string name);
  const std::string& Name() const;
  Node& Add(Node child);
  Node& Add(std::vector<Node> children);
  Node& Hidden(bool hidden = true);

  // Binds a view's field to this object (Ref<SceneObject>) or to a component: the object's own, or else the first one
  // under it. Given a vector it appends, in tree order. Bindings happen before the Then steps of the same tree.
  template <class T>
  Node& As(Ref<T>& field) {
    return Bind(&field, [](void* target, SceneObject& object) { *static_cast<Ref<T>*>(target) = Pick<T>(object); });
  }
  template <class T>
  Node& As(std::vector<Ref<T>>& list) {
    return Bind(&list, [](void* target, SceneObject& object) {
      static_cast<std::vector<Ref<T>>*>(target)->push_back(Pick<T>(object));
    });
  }

  // Adds a component. `setUp(T&)` runs as a Then step, so it may read the fields that the layout binds.
  template <class T>
  Node& With() {
    return Do([](SceneObject& object) { object.AddComponent<T>(); });
  }
  template <class T, class F>
  Node& With(F setUp) {
    return With<T>().Set(&SceneObject::Cast<T>, Apply<T>(std::move(setUp)), true);
  }
  // Runs `setUp(T&)` as a Then step on a component that is there already, found as As finds it.
  template <class T, class F>
  Node& Set(F setUp) {
    return Set(&SceneObject::Cast<T>, Apply<T>(std::move(setUp)), false);
  }
  // Steps on the object: while it is made, before it has children; and once its view's whole tree is bound.
  Node& Do(Step step);
  Node& Then(Step step);

  // Size and place.
  Node& Size(float width, float height);
  Node& Width(float width);
  Node& Height(float height);
  Node& Grow(float share = 1);
  // Puts the same point of this node on that point of the parent (see Anchor), moved by x and y (y up). On an axis
  // without a size it is as large as its content.
  Node& At(Vec2 anchor, float x = 0, float y = 0);
  // Stretches along one edge of the parent, `margin` inside it.
  Node& Dock(Edge edge, float margin = 0);
  // Fills the parent less these margins, also inside a Row or Column: a background.
  Node& Inset(float all = 0);
  Node& Inset(float left, float top, float right, float bottom);
  // Stretches between two fractions of the parent.
  Node& Span(Vec2 min, Vec2 max);
  Node& Pivot(Vec2 pivot);
  // For things in the world: the local position. It is as large as its content.
  Node& Position(Vec3 position);
  Node& Scale(float scale);
  Node& Scale(Vec3 scale);
  Node& Rotation(float degrees);
  Node& Rotation(Vec3 degrees);

  // Its children.
  Node& Padding(float all);
  Node& Padding(float horizontal, float vertical);
  Node& Padding(float left, float top, float right, float bottom);
  Node& Gap(float gap);
  Node& Gap(float horizontal, float vertical);
  // Aligns the letters of a text, or the children of a row, column or grid.
  Node& Align(Vec2 anchor);
  Node& Clip();

  // Drawing. Tint, Fitted, Filled and the gradients are for the object's own graphic; Opacity adds a UiGroup.
  Node& Background(Shared<Sprite> sprite, Color color = {});
  Node& Background(Color color);
  Node& Tint(Color color);
  Node& Opacity(float alpha);
  Node& Additive();
  Node& Fitted(Fit fit);
  Node& Filled(FillFrom from, float amount = 1);
  Node& GradientDown(Color top, Color bottom);
  Node& GradientRight(Color left, Color right);
  Node& Order(int sortingOrder);
  Node& Layer(int layer);
  // Makes it a screen canvas.
  Node& OnScreen(int sortingOrder, Vec2 referenceSize = {1334, 750});

  // Text: the object's own, or else the first one under it.
  Node& FontSize(float size);
  Node& TextColor(Color color);
  Node& Bold(bool bold = true);
  Node& Outline(Color color, float width = 2);
  Node& Wrap();
  Node& Plain();  // Tags are shown as they are: for texts that players write.

  // Input. OnTap uses the object's button or toggle, and adds a button when it has neither.
  Node& Blocking();
  Node& OnTap(Callback<> handler);
  Node& OnToggle(Callback<void(bool)> handler);
  Node& OnSlide(Callback<void(float)> handler);
  template <class T, class M>
  Node& OnTap(T* view, M method) {
    return OnTap(Method(view, method));
  }
  template <class T, class M>
  Node& OnToggle(T* view, M method) {
    return OnToggle(Method(view, method));
  }
  template <class T, class M>
  Node& OnSlide(T* view, M method) {
    return OnSlide(Method(view, method));
  }
  // A toggle that starts on.
  Node& On(bool on = true);
  // Active only while the nearest toggle above is in that state.
  Node& WhenToggled(bool on);

  // For View<T>: adds the component and gives the tree that it declares.
  Node& Hosting(const std::type_info& type, Node (*host)(SceneObject&));

 private:
  friend struct Lumo::NodeBuilder;

  template <class T>
  static Ref<T> Pick(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return &object;
    } else {
      return static_cast<T*>(Require(object, &SceneObject::Cast<T>, typeid(T)));
    }
  }
  template <class T, class F>
  static Callback<void(void*)> Apply(F setUp) {
    return Unowned([setUp](void* component) mutable { setUp(*static_cast<T*>(component)); });
  }
  static void* Require(SceneObject& object, SceneObject::Caster cast, const std::type_info& type);
  Node& Bind(void* target, void (*bind)(void*, SceneObject&));
  Node& Set(SceneObject::Caster cast, Callback<void(void*)> setUp, bool justAdded);
  NodeData& Edit();

  std::shared_ptr<NodeData> data;
};

// An object without a look. Its children lie on top of each other, the last one in front.
Node Stack(std::vector<Node> children = {});
Node Row(std::vector<Node> children = {});
Node Column(std::vector<Node> children = {});
Node Grid(int columns, Vec2 cellSize, std::vector<Node> children = {});
// Takes the room that is left in a row or column.
Node Spacer();
// A column whose gaps, `gap` at the least, share out the height it has beyond its children's, so that a panel on a
// taller screen spreads its rows over its height rather than leaving its lower part empty. Give it no Gap of its own.
Node Spread(std::vector<Node> children, float gap = 0);
Node Image(Shared<Sprite> sprite = nullptr);
Node Solid(Color color);
Node Text(std::string text = "");
// Bare controls; src/theme gives them their look and sound.
Node Tappable(std::vector<Node> children = {});
Node Switch(std::vector<Node> children = {});
// The toggles inside `content` form one group.
Node ToggleGroup(Node content);
// A clipped viewport. `content` is as long as its own content, unless it is given a size along the scroll.
Node VerticalScroll(Node content);
Node HorizontalScroll(Node content);

// The nodes that `make(index)` gives for 0 to count - 1.
template <class F>
std::vector<Node> Repeat(int count, F make) {
  std::vector<Node> nodes;
  for (int index = 0; index < count; ++index) nodes.push_back(make(index));
  return nodes;
}

// An object named after T that holds a T. When T has `ui::Node Layout()`, the root of that tree is this same object.
template <class T>
Node View() {
  return Node().Hosting(typeid(T), [](SceneObject& object) -> Node {
    [[maybe_unused]] const Ref<T> view = object.AddComponent<T>();
    if constexpr (requires { view->Layout(); }) {
      return view->Layout();
    } else {
      return Stack();
    }
  });
}

}  // namespace ui

// Without a parent the tree becomes a root of the active scene. Throws for the empty node.
Ref<SceneObject> Instantiate(const ui::Node& node, const Ref<SceneObject>& parent = nullptr);

// Builds the tree and gives the first T in it.
template <class T>
Ref<T> Instantiate(const ui::Node& node, const Ref<SceneObject>& parent = nullptr) {
  const Ref<SceneObject> root = Instantiate(node, parent);
  return root ? root->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace Lumo
