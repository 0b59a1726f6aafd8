/*
 * Builds scene objects from a ui::Node tree and keeps them held until they are released. Fill
 * works on one object: it runs the host's layout first, then the node's own placement, steps and
 * children, and returns the merged placement for Place to apply. The objects made are gathered in
 * a Scope, and Wire goes over that scope only after its tree is complete. Copy takes the same
 * path, starting from the node kept in an object's origin.
 */
#include "engine/ui/node_builder.h"

#include "engine/render/camera.h"
#include "engine/scene/lifecycle.h"

namespace Lumo {
namespace {

template <class T>
void Take(std::optional<T>& mine, const std::optional<T>& other) {
  if (other) mine = other;
}

// The place of a child that asks for none: it fills the parent, or is centred on an axis where it has a size.
Placement::Pin DefaultPin(const Placement& placement, Insets padding) {
  // An axis with a size gets both anchors at 0.5, and one without runs from 0 to 1. The padding
  // then shifts a centred child by half its imbalance: left 10 and right 4 give (10 - 4) * 0.5 = 3
  // to the right.
  const Vec2 low = {placement.width ? 0.5f : 0, placement.height ? 0.5f : 0};
  const Vec2 offCentre = {padding.left - padding.right, padding.bottom - padding.top};
  return {low, Vec2{1, 1} - low, Anchor::Center, offCentre * low, padding};
}

}  // namespace

void Placement::Override(const Placement& other) {
  Take(width, other.width);
  Take(height, other.height);
  Take(grow, other.grow);
  Take(pin, other.pin);
  Take(pivot, other.pivot);
  Take(padding, other.padding);
}

SceneObject* NodeBuilder::BuildHeld(const ui::Node& node, SceneObject* parent, Scene* scene, bool isCopy) {
  if (!node) throw NullReference("The template to instantiate is empty");
  SceneObject* object = Lifecycle::CreateHeld("", parent, scene);
  try {
    Scope scope;
    Place(*object, Fill(node, *object, scope), {});
    // Set here and in AddChild, not in Fill, since a host makes Fill run again on the same object.
    // The outermost node is the one a copy must be built from.
    object->origin = node.data;
    Wire(scope, !isCopy);
  } catch (...) {
    object->DestroyNow();
    throw;
  }
  return object;
}

// A view's own tree is built and wired first; what its user wrote then applies to the same object.
Placement NodeBuilder::Fill(const ui::Node& node, SceneObject& object, Scope& scope) {
  const NodeData& data = *node.data;
  Placement placement;
  Scope inner;
  if (object.name.empty()) object.name = data.name;
  if (const ui::Node layout = data.host ? data.host(object) : ui::Node()) placement = Fill(layout, object, inner);
  if (data.named) object.name = data.name;
  placement.Override(data.placement);

  Made made{node.data, &object};
  // One entry per step, null where the object has no component yet, so that a set-up's addedBy can
  // index the list directly.
  made.lastAddedAtStep.reserve(data.steps.size());
  for (const ui::Node::Step& step : data.steps) {
    step(object);
    made.lastAddedAtStep.push_back(object.components.empty() ? nullptr : object.components.back().get());
  }
  // Added before the children, so Wire meets a parent ahead of its descendants.
  scope.push_back(std::move(made));
  UiLayout* layout = object.FindInterface<UiLayout>();
  if (layout && placement.padding) layout->padding = *placement.padding;
  for (const ui::Node& child : data.children) AddChild(child, object, placement.padding.value_or(Insets()), scope);
  if (data.host) {
    // The inner set-ups find anchors and size in place. The caller places the object again, then
    // with the parent's padding.
    Place(object, placement, {});
    // Binds even within a copy, because these fields belong to the view just built on this object
    // and not to the view around it.
    Wire(inner, true);
  }
  return placement;
}

void NodeBuilder::AddChild(const ui::Node& node, SceneObject& parent, Insets padding, Scope& scope) {
  if (!node) return;
  SceneObject* child = Lifecycle::CreateHeld("", &parent, nullptr);
  Place(*child, Fill(node, *child, scope), padding);
  child->origin = node.data;
}

void NodeBuilder::Place(SceneObject& object, const Placement& placement, Insets parentPadding) {
  const Placement::Pin pin = placement.pin.value_or(DefaultPin(placement, parentPadding));
  const bool wide = pin.anchorMin.x != pin.anchorMax.x;
  const bool tall = pin.anchorMin.y != pin.anchorMax.y;
  object.anchorMin = pin.anchorMin;
  object.anchorMax = pin.anchorMax;
  object.pivot = placement.pivot.value_or(pin.pivot);
  // On a stretched axis the size is relative to the parent. Margins of 10 left and 4 right give
  // -14, and with a pivot of 0.5 the anchored x below is 10 - 7 = 3.
  object.sizeDelta = {wide ? -pin.margins.Total().x : placement.width.value_or(0),
                      tall ? -pin.margins.Total().y : placement.height.value_or(0)};
  // A pivot of its own must not move a stretched rectangle, nor a centred one.
  const Vec2 shift = placement.pin ? Vec2() : object.sizeDelta * (object.pivot - pin.pivot);
  // With a width of 100, no pin and a pivot of 0 in place of 0.5, the shift is 100 * -0.5 = -50,
  // so the rectangle stays centred. With a pin, the position is that of the pivot itself and
  // nothing is shifted.
  object.anchored = {wide ? pin.margins.left + object.sizeDelta.x * object.pivot.x : pin.position.x + shift.x,
                     tall ? pin.margins.bottom + object.sizeDelta.y * object.pivot.y : pin.position.y + shift.y, pin.z};
  // A preferred size of -1 means that none was asked for. Fitting to content needs an explicit
  // pin, as the default one stretches an axis without a size.
  object.hints = {.preferred = {placement.width.value_or(-1), placement.height.value_or(-1)},
                  .grow = placement.grow.value_or(0),
                  .floating = placement.pin.has_value(),
                  .fitWidth = !wide && !placement.width,
                  .fitHeight = !tall && !placement.height};
  if (Canvas* canvas = object.FindInterface<Canvas>()) canvas->FitToScreen();
}

// Two passes, so that a set-up can use a field bound to a node that comes later in the tree.
void NodeBuilder::Wire(const Scope& scope, bool bind) {
  for (const Made& made : scope) {
    for (const NodeData::Binding& binding : made.data->bindings) {
      if (bind) binding.bind(binding.target, *made.object);
    }
  }
  for (const Made& made : scope) {
    for (const NodeData::SetUp& setUp : made.data->setUps) {
      if (!setUp.cast) {
        setUp.apply(made.object);
      } else if (setUp.addedBy) {
        // Goes by step and not by type, so that a node with two components of one type sets up the
        // intended one.
        setUp.apply(setUp.cast(made.lastAddedAtStep.at(*setUp.addedBy)));
      } else {
        setUp.apply(ui::Node::Require(*made.object, setUp.cast, typeid(Component)));
      }
    }
  }
}

ui::Node NodeBuilder::OfKind(std::string name) {
  ui::Node node;
  node.Edit().name = std::move(name);
  return node;
}

ui::Node NodeBuilder::FromOrigin(const SceneObject& object) {
  ui::Node node = OfKind(object.name);
  // Copies the contents into the new node's own data, so editing that node leaves the origin
  // alone. An object without an origin gives a bare node with its name.
  if (object.origin) *node.data = *object.origin;
  return node;
}

Ref<SceneObject> Instantiate(const ui::Node& node, const Ref<SceneObject>& parent) {
  const Ref<SceneObject> object = NodeBuilder::BuildHeld(node, parent.Get(), nullptr);
  Lifecycle::Release({object});
  return object;
}

Ref<SceneObject> SceneObject::Copy(const Ref<SceneObject>& newParent) const {
  const Ref<SceneObject> copy = NodeBuilder::BuildHeld(NodeBuilder::FromOrigin(*this), newParent.Get(), nullptr, true);
  // The build named the copy after its node, but the object may have been renamed since. Name and
  // state are set before Release, so the copy does not become active with the template's values.
  copy->name = name;
  Lifecycle::CopyState(*this, *copy);
  Lifecycle::Release({copy});
  return copy;
}

}  // namespace Lumo
