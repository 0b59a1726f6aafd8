/*
 * Records how a tree of objects is to be built, without touching the scene. A Node is a handle to
 * shared NodeData, and its methods write a placement or append steps, set-ups, bindings and
 * children to it, then return the node for chaining. Steps act on an object before it has
 * children; set-ups come after the view's tree is bound and can therefore look below or above the
 * object. The functions at the end combine these into rows, texts, controls and scrolls, and the
 * closures hold copies of their values so that one node can be built repeatedly.
 */
#include "engine/ui/node.h"

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/node_builder.h"
#include "engine/ui/ui_scroll.h"

namespace Lumo::ui {
namespace {

// A node gathers its steps and children one by one, and most have a few: room for four at the first saves the
// reallocations of growing one at a time.
template <class T, class V>
void Append(std::vector<T>& list, V&& value) {
  if (list.capacity() == 0) list.reserve(4);
  list.push_back(std::forward<V>(value));
}

// For work on the object itself. The step sees no children yet, so a change that has to reach a
// component further down goes through Set or Then.
template <class F>
Node& OnObject(Node& node, F step) {
  return node.Do(Unowned(std::move(step)));
}

// Changes a copy of the current style and hands it back whole, so FontSize and Bold on the same
// text add up instead of replacing each other.
template <class F>
Node& OnText(Node& node, F change) {
  return node.Set<UiText>([change](UiText& text) {
    TextStyle style = text.Style();
    change(style);
    text.SetStyle(style);
  });
}

// Needs a UiImage on the object itself by the time the step runs: call it on an Image or Solid, or
// after Background.
template <class F>
Node& OnImage(Node& node, F change) {
  return OnObject(node, [change](SceneObject& object) { change(*object.GetComponent<UiImage>()); });
}

// Replaces the whole pin, so the last call among At, Span, Inset, Dock and Position wins. Width,
// Height, Grow, Pivot and Padding are kept apart from it and stay.
Node& Pinned(Node& node, Placement::Pin pin) {
  NodeBuilder::Edit(node).placement.pin = pin;
  return node;
}

Node Arranged(std::string name, LayoutSettings settings, std::vector<Node> children) {
  Node node = NodeBuilder::OfKind(std::move(name));
  OnObject(node, [settings](SceneObject& object) {
    // Assigns just the settings part of the component. This overwrites every setting, which is why
    // Gap and Align come later, as set-ups.
    static_cast<LayoutSettings&>(*object.AddComponent<UiLayout>()) = settings;
  });
  return node.Add(std::move(children));
}

// Docking fixes the content to the edge where scrolling starts and stretches it across, which
// replaces a pin set by the caller. Along the scroll its length stays free.
Node Scroll(Node content, bool vertical) {
  content.Dock(vertical ? Edge::Top : Edge::Left);
  return NodeBuilder::OfKind("Scroll").Clip().Add(content).With<UiScroll>([vertical](UiScroll& scroll) {
    // The content is the one child added above. It does not exist yet when the component is added,
    // so this has to be a set-up.
    scroll.content = scroll.Object()->Child(0);
    scroll.vertical = vertical;
    scroll.horizontal = !vertical;
  });
}

}  // namespace

Node::Node() = default;
Node::Node(std::nullptr_t) {}
// With copying declared and no move, std::move on a Node also copies the handle: the source keeps
// its data, and both share it until one is changed.
Node::Node(const Node& other) = default;
Node& Node::operator=(const Node& other) = default;
Node::~Node() = default;
Node::operator bool() const { return data != nullptr; }
// Compares identity, not content: two nodes described alike differ, while a copy is equal until
// either is edited.
bool Node::operator==(const Node& other) const { return data == other.data; }

// Copies on write. Shared data is cloned before a change, so other handles to it do not see the
// change; data held by this node alone is changed in place. The clone is shallow, with children
// still shared. An empty node gets data here and is no longer empty, even if the change itself
// adds nothing.
NodeData& Node::Edit() {
  if (data.use_count() != 1) data = data ? std::make_shared<NodeData>(*data) : std::make_shared<NodeData>();
  return *data;
}

Node& Node::Named(std::string name) {
  Edit().name = std::move(name);
  // Marks a name given by hand; Hosting sets a name without this mark.
  data->named = true;
  return *this;
}

const std::string& Node::Name() const {
  // Gives the empty node something that outlives the call to refer to.
  static const std::string kNone;
  return data ? data->name : kNone;
}

// The child comes by value, so a node added to itself shares its data at that moment; Edit then
// clones it, and no cycle of owners arises.
Node& Node::Add(Node child) {
  Append(Edit().children, std::move(child));
  return *this;
}

Node& Node::Add(std::vector<Node> children) {
  std::vector<Node>& own = Edit().children;
  own.reserve(own.size() + children.size());
  for (Node& child : children) Add(std::move(child));
  return *this;
}

// Overwrites the name, so Named has to follow it, as it does when chained onto View.
Node& Node::Hosting(const std::type_info& type, Node (*host)(SceneObject&)) {
  Edit().name = TypeName(type);
  data->host = host;
  return *this;
}

Node& Node::Do(Step step) {
  Append(Edit().steps, std::move(step));
  return *this;
}

// Goes into the same list as Set, which keeps both in the order they were called. The null caster
// stands for the object itself, hence the cast back to SceneObject.
Node& Node::Then(Step step) {
  return Set(nullptr, Unowned([step](void* object) { step(*static_cast<SceneObject*>(object)); }), false);
}

Node& Node::Set(SceneObject::Caster cast, Callback<void(void*)> setUp, bool justAdded) {
  NodeData& node = Edit();
  Append(node.setUps,
         NodeData::SetUp{cast, std::move(setUp), justAdded ? std::optional(node.steps.size() - 1) : std::nullopt});
  return *this;
}

// Stores the bare address of the view's field, so the field has to stay where it is until the tree
// has been built.
Node& Node::Bind(void* target, void (*bind)(void*, SceneObject&)) {
  Append(Edit().bindings, NodeData::Binding{target, bind});
  return *this;
}

// Throws instead of returning null, so Pick can cast the result unchecked and a wrong layout shows
// up with the type and the object's path.
void* Node::Require(SceneObject& object, SceneObject::Caster cast, const std::type_info& type) {
  if (void* found = object.FindFirst(cast, SceneObject::Reach::Down, true)) return found;
  throw std::logic_error("The layout asks for a " + TypeName(type) + " that " + object.Path() + " does not have");
}

Node& Node::Hidden(bool hidden) {
  return OnObject(*this, [hidden](SceneObject& object) { object.SetActive(!hidden); });
}

Node& Node::Size(float width, float height) { return Width(width).Height(height); }

Node& Node::Width(float width) {
  Edit().placement.width = width;
  return *this;
}

Node& Node::Height(float height) {
  Edit().placement.height = height;
  return *this;
}

Node& Node::Grow(float share) {
  Edit().placement.grow = share;
  return *this;
}

Node& Node::Pivot(Vec2 pivot) {
  Edit().placement.pivot = pivot;
  return *this;
}

// The point serves as both anchors and as pivot: with {1, 1}, -10, -10 the top right corner sits
// 10 inside the parent's.
Node& Node::At(Vec2 anchor, float x, float y) { return Pinned(*this, {anchor, anchor, anchor, {x, y}}); }
Node& Node::Span(Vec2 min, Vec2 max) { return Pinned(*this, {min, max, Anchor::Center}); }
Node& Node::Inset(float all) { return Inset(all, all, all, all); }

Node& Node::Inset(float left, float top, float right, float bottom) {
  return Pinned(*this, {{0, 0}, {1, 1}, Anchor::Center, {}, {left, top, right, bottom}});
}

Node& Node::Dock(Edge edge, float margin) {
  // The margin's sign points into the parent: positive from the left and bottom, negative from the
  // right and top, as y goes up.
  switch (edge) {
    case Edge::Left:
      return Pinned(*this, {{0, 0}, {0, 1}, Anchor::Left, {margin, 0}});
    case Edge::Top:
      return Pinned(*this, {{0, 1}, {1, 1}, Anchor::Top, {0, -margin}});
    case Edge::Right:
      return Pinned(*this, {{1, 0}, {1, 1}, Anchor::Right, {-margin, 0}});
    case Edge::Bottom:
      return Pinned(*this, {{0, 0}, {1, 0}, Anchor::Bottom, {0, margin}});
  }
  return *this;
}

Node& Node::Position(Vec3 position) {
  return Pinned(*this, {Anchor::Center, Anchor::Center, Anchor::Center, position.XY(), {}, position.z});
}

// Leaves z at 1, and the rotation below turns about the z axis.
Node& Node::Scale(float scale) { return Scale({scale, scale, 1}); }
Node& Node::Rotation(float degrees) { return Rotation({0, 0, degrees}); }

Node& Node::Scale(Vec3 scale) {
  return OnObject(*this, [scale](SceneObject& object) { object.SetLocalScale(scale); });
}

Node& Node::Rotation(Vec3 degrees) {
  return OnObject(*this, [degrees](SceneObject& object) { object.SetLocalRotation(degrees); });
}

Node& Node::Padding(float all) { return Padding(all, all); }
Node& Node::Padding(float horizontal, float vertical) { return Padding(horizontal, vertical, horizontal, vertical); }

// Kept in the placement, while Gap writes to a UiLayout.
Node& Node::Padding(float left, float top, float right, float bottom) {
  Edit().placement.padding = Insets{left, top, right, bottom};
  return *this;
}

Node& Node::Gap(float gap) { return Gap(gap, gap); }

Node& Node::Gap(float horizontal, float vertical) {
  return Set<UiLayout>([=](UiLayout& layout) { layout.spacing = {horizontal, vertical}; });
}

Node& Node::Align(Vec2 anchor) {
  return Then(Unowned([anchor](SceneObject& object) {
    // The object's own layout comes first: on a row that holds texts, this moves the children and
    // leaves the letters alone. With neither a layout nor a text, nothing happens.
    if (UiLayout* layout = object.FindInterface<UiLayout>()) {
      layout->align = anchor;
    } else if (const Ref<UiText> text = object.GetComponentInChildren<UiText>(true)) {
      TextStyle style = text->Style();
      style.align = anchor;
      text->SetStyle(style);
    }
  }));
}

Node& Node::Clip() {
  return Do([](SceneObject& object) { object.clipsChildren = true; });
}

// Reuses an image that is already there and sets its sprite too, so a plain colour on an Image
// removes the picture. Without a sprite the image is marked solid.
Node& Node::Background(Shared<Sprite> sprite, Color color) {
  return OnObject(*this, [sprite, color](SceneObject& object) {
    const Ref<UiImage> image = object.GetOrAddComponent<UiImage>();
    image->SetSprite(sprite);
    image->solid = !sprite;
    image->fit = Fit::Stretch;
    image->color = color;
  });
}

Node& Node::Background(Color color) { return Background(nullptr, color); }

Node& Node::Tint(Color color) {
  return OnObject(*this, [color](SceneObject& object) {
    // Looks at the object as it is at this step: a graphic added by a later call is not found, and
    // the colour goes to a UiGroup.
    Graphic* graphic = object.FindInterface<Graphic>();
    (graphic ? graphic->color : object.GetOrAddComponent<UiGroup>()->tint) = color;
  });
}

Node& Node::Opacity(float alpha) {
  return OnObject(*this, [alpha](SceneObject& object) { object.GetOrAddComponent<UiGroup>()->alpha = alpha; });
}

Node& Node::Additive() {
  return Do([](SceneObject& object) {
    Graphic* graphic = object.FindInterface<Graphic>();
    (graphic ? graphic->material : object.GetOrAddComponent<UiGroup>()->material) =
        MakeShared<Material>(Material{.blend = Blend::Additive});
  });
}

Node& Node::Fitted(Fit fit) {
  return OnImage(*this, [fit](UiImage& image) { image.fit = fit; });
}

Node& Node::Filled(FillFrom from, float amount) {
  return OnImage(*this, [=](UiImage& image) {
    image.fillFrom = from;
    image.fillAmount = amount;
  });
}

Node& Node::GradientDown(Color top, Color bottom) {
  // The corners run bottom left, top left, top right, bottom right; GradientRight fills the same
  // order with left, left, right, right.
  return OnImage(*this, [=](UiImage& image) { image.gradient = {bottom, top, top, bottom}; });
}

Node& Node::GradientRight(Color left, Color right) {
  return OnImage(*this, [=](UiImage& image) { image.gradient = {left, left, right, right}; });
}

Node& Node::Order(int sortingOrder) {
  return OnObject(*this, [sortingOrder](SceneObject& object) { object.sortingOrder = sortingOrder; });
}

Node& Node::Layer(int layer) {
  return OnObject(*this, [layer](SceneObject& object) { object.layer = layer; });
}

Node& Node::OnScreen(int sortingOrder, Vec2 referenceSize) {
  // Order returns this same node, so both steps land on it.
  return OnObject(Order(sortingOrder), [referenceSize](SceneObject& object) {
    object.GetOrAddComponent<Canvas>()->referenceSize = referenceSize;
  });
}

Node& Node::FontSize(float size) {
  return OnText(*this, [size](TextStyle& style) { style.size = size; });
}

Node& Node::TextColor(Color color) {
  // The colour is a field of UiText and not part of TextStyle, so it does not go through OnText.
  return Set<UiText>([color](UiText& text) { text.color = color; });
}

Node& Node::Bold(bool bold) {
  return OnText(*this, [bold](TextStyle& style) { style.bold = bold; });
}

Node& Node::Outline(Color color, float width) {
  return OnText(*this, [=](TextStyle& style) {
    style.outlineColor = color;
    style.outline = width;
  });
}

Node& Node::Wrap() {
  return OnText(*this, [](TextStyle& style) { style.wrap = true; });
}

Node& Node::Plain() {
  return OnText(*this, [](TextStyle& style) { style.rich = false; });
}

Node& Node::Blocking() {
  return Do([](SceneObject& object) { object.catchesPointer = true; });
}

Node& Node::OnTap(Callback<> handler) {
  return OnObject(*this, [handler](SceneObject& object) {
    // A toggle has a click list of its own; using it avoids putting a button on the same object.
    // Handlers are added, so several calls keep them all.
    UiToggle* toggle = object.FindInterface<UiToggle>();
    (toggle ? toggle->onClick : object.GetOrAddComponent<UiButton>()->onClick).Add(handler);
  });
}

Node& Node::OnToggle(Callback<void(bool)> handler) {
  return Set<UiToggle>([handler](UiToggle& toggle) { toggle.onValueChanged.Add(handler); });
}

Node& Node::OnSlide(Callback<void(float)> handler) {
  return Set<UiSlider>([handler](UiSlider& slider) { slider.onValueChanged.Add(handler); });
}

Node& Node::On(bool on) {
  return Set<UiToggle>([on](UiToggle& toggle) { toggle.SetOnSilently(on); });
}

Node& Node::WhenToggled(bool on) {
  // The search starts at the parent, so a toggle on this object itself is passed over. There must
  // be one further up.
  return Then(
      Unowned([on](SceneObject& look) { look.Parent()->GetComponentInParent<UiToggle>()->ShowWhen(on, &look); }));
}

Node Stack(std::vector<Node> children) { return NodeBuilder::OfKind("Stack").Add(std::move(children)); }
Node Spacer() { return NodeBuilder::OfKind("Spacer").Grow(); }
Node Solid(Color color) { return NodeBuilder::OfKind("Solid").Background(color); }

Node Row(std::vector<Node> children) {
  return Arranged("Row", {.kind = LayoutKind::Row, .align = Anchor::Left}, std::move(children));
}

Node Column(std::vector<Node> children) {
  return Arranged("Column", {.kind = LayoutKind::Column, .align = Anchor::Top}, std::move(children));
}

// Each gap is a Spacer that starts at `gap` and grows. Three children 300 tall in total, with a
// gap of 10 in a column of 400, leave 80 to share, so both gaps become 50.
Node Spread(std::vector<Node> children, float gap) {
  std::vector<Node> spaced;
  for (Node& child : children) {
    // An empty node is dropped here, since it would otherwise leave two spacers side by side and
    // double the gap.
    if (!child) continue;
    if (!spaced.empty()) spaced.push_back(Spacer().Height(gap));
    spaced.push_back(std::move(child));
  }
  return Column(std::move(spaced));
}

// A column count of 0 leaves the number to the room, as GridColumns works it out.
Node Grid(int columns, Vec2 cellSize, std::vector<Node> children) {
  return Arranged("Grid", {.kind = LayoutKind::Grid, .align = Anchor::Top, .cellSize = cellSize, .columns = columns},
                  std::move(children));
}

Node Image(Shared<Sprite> sprite) {
  Node node = NodeBuilder::OfKind("Image");
  return OnObject(node, [sprite](SceneObject& object) { object.AddComponent<UiImage>()->SetSprite(sprite); });
}

Node Text(std::string text) {
  Node node = NodeBuilder::OfKind("Text");
  return OnObject(node, [text](SceneObject& object) { object.AddComponent<UiText>()->SetText(text); });
}

// The button is added in the node's first step, so a later OnTap finds it. Switch does the same
// with its toggle.
Node Tappable(std::vector<Node> children) {
  return NodeBuilder::OfKind("Button").With<UiButton>().Add(std::move(children));
}
Node Switch(std::vector<Node> children) {
  return NodeBuilder::OfKind("Toggle").With<UiToggle>().Add(std::move(children));
}

Node ToggleGroup(Node content) {
  return content.With<UiToggleGroup>([](UiToggleGroup& group) {
    for (const Ref<UiToggle>& toggle : group.Object()->GetComponentsInChildren<UiToggle>(true)) {
      // A toggle joins the nearest group above it, so those inside a nested ToggleGroup stay with
      // the inner one.
      if (toggle->Object()->GetComponentInParent<UiToggleGroup>() == &group) toggle->SetGroup(&group);
    }
  });
}

Node VerticalScroll(Node content) { return Scroll(content, true); }
Node HorizontalScroll(Node content) { return Scroll(content, false); }

}  // namespace Lumo::ui
