/*
 * Builds a chain of jointed bodies under one root, each tied to the one before, with the weight
 * last, and steps its physics every frame. Only the weight's body is kept, as the place where
 * AddForce pushes.
 */
#include "presentation/creative/pendulum_unit_controller.h"

#include "engine/scene/host.h"
#include "engine/scene/scene_object.h"

namespace Lumo {

template <class Joint>
Ref<Rigidbody2D> PendulumUnitController::MakePart(const ui::Node& node, float rise, const Ref<Rigidbody2D>& previous) {
  const Ref<SceneObject> part = Instantiate(node, pendulumRoot);
  part->name = node.Name().empty() ? part->name : node.Name();
  const Ref<Rigidbody2D> body = part->GetComponent<Rigidbody2D>();
  const Ref<Joint> joint = part->GetComponent<Joint>();
  if (!body || !joint) {
    part->DestroyNow();
    return nullptr;
  }
  // The part is moved before it is tied, because the joint works out its anchor from where the
  // bodies are.
  const Vec3 at = part->LocalPosition();
  part->SetLocalPosition({at.x, at.y + rise, at.z});
  joint->connectedBody = previous;
  joint->autoConfigureConnectedAnchor = true;
  return body;
}

void PendulumUnitController::BuildPendulum() {
  // These checks come before the clearing, so a call that cannot build leaves the old pendulum
  // alone.
  if (!pendulumRoot || !ropeObject || !pendulumObject || ropeCount < 1) return;
  ClearPendulum();
  Ref<Rigidbody2D> previous;
  for (int i = 0; i < ropeCount; ++i) {
    // With the defaults the links sit at 0, -24 and so on to -120, and the weight at -144. The
    // first has no previous body.
    previous = MakePart<HingeJoint2D>(ropeObject, ropeOffset * static_cast<float>(i), previous);
    if (!previous) return;
  }
  pendulumRigidbody =
      MakePart<FixedJoint2D>(pendulumObject, ropeOffset * static_cast<float>(ropeCount) + pendulumOffset, previous);
}

void PendulumUnitController::ClearPendulum() {
  if (pendulumRoot) {
    for (const Ref<SceneObject>& child : pendulumRoot->Children()) child->DestroyNow();
  }
  pendulumRigidbody = nullptr;
}

void PendulumUnitController::AddForce(Vec2 force, ForceMode2D mode) {
  if (pendulumRigidbody) pendulumRigidbody->AddForce(force, mode);
}

void PendulumUnitController::OnFrame() { Physics2D::Simulate(pendulumRoot, Time::Delta()); }

}  // namespace Lumo
