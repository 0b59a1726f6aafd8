// What a ui::Node holds, and the builder that turns it into objects. Not for the game.
#pragma once

#include <optional>

#include "engine/ui/layout.h"
#include "engine/ui/node.h"

namespace Lumo {

// Each member is absent until a modifier sets it, so that a view's user can override what the view declares.
struct Placement {
  struct Pin {
    Vec2 anchorMin, anchorMax, pivot, position;
    Insets margins;  // On the axes that stretch.
    float z = 0;
  };

  std::optional<float> width, height, grow;
  std::optional<Pin> pin;
  std::optional<Vec2> pivot;
  std::optional<Insets> padding;

  void Override(const Placement& other);
};

struct NodeData {
  struct Binding {
    void* target;
    void (*bind)(void*, SceneObject&);
  };
  struct SetUp {
    SceneObject::Caster cast;
    Callback<void(void*)> apply;
    // Set when the step belongs to the component that this node's step number `addedBy` adds.
    std::optional<size_t> addedBy;
  };

  std::string name;
  bool named = false;  // By Named, and not only after its kind.
  ui::Node (*host)(SceneObject&) = nullptr;
  Placement placement;
  std::vector<ui::Node::Step> steps;
  std::vector<ui::Node> children;
  std::vector<Binding> bindings;
  std::vector<SetUp> setUps;  // One without a caster gets the object.
};

struct NodeBuilder {
  // The tree stays inactive until Lifecycle::Release. A copy binds none of the fields of the view around it.
  static SceneObject* BuildHeld(const ui::Node& node, SceneObject* parent, Scene* scene, bool isCopy = false);
  static ui::Node FromOrigin(const SceneObject& object);
  static ui::Node OfKind(std::string name);
  static NodeData& Edit(ui::Node& node) { return node.Edit(); }

 private:
  // The nodes that one view's Layout declared, with their objects, in tree order.
  struct Made {
    std::shared_ptr<const NodeData> data;
    SceneObject* object;
    std::vector<Component*> lastAddedAtStep;
  };
  using Scope = std::vector<Made>;

  static Placement Fill(const ui::Node& node, SceneObject& object, Scope& scope);
  static void AddChild(const ui::Node& node, SceneObject& parent, Insets padding, Scope& scope);
  static void Place(SceneObject& object, const Placement& placement, Insets parentPadding);
  static void Wire(const Scope& scope, bool bind);
};

}  // namespace Lumo
