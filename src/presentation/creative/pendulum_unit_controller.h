// A weight on a rope of segments, made from two templates and swung by the physics of engine/physics: a charm that
// hangs in the magic item's limit-break presentation.
#pragma once

#include "engine/physics/physics_2d.h"
#include "engine/ui/node.h"

namespace Lumo {

class PendulumUnitController : public Component {
 public:
  ui::Node ropeObject;      // with a Rigidbody2D and a HingeJoint2D
  ui::Node pendulumObject;  // with a Rigidbody2D and a FixedJoint2D
  Ref<SceneObject> pendulumRoot;
  float ropeOffset = -24;
  int32_t ropeCount = 6;
  float pendulumOffset = 0;
  Ref<Rigidbody2D> pendulumRigidbody;

  void BuildPendulum();
  void ClearPendulum();
  void AddForce(Vec2 force, ForceMode2D mode);

 protected:
  void OnFrame() override;

 private:
  // Makes one part under the root, moved up by `rise`; null, with the part gone, when it lacks a body or joint.
  template <class Joint>
  Ref<Rigidbody2D> MakePart(const ui::Node& node, float rise, const Ref<Rigidbody2D>& previous);
};

}  // namespace Lumo
