/*
 * Steps point masses and then corrects their positions until the joints roughly hold. Simulate
 * records the rest offset of each new joint, integrates the free bodies, runs the correction
 * passes and derives the velocities from the distance really moved, which carries the joints' pull
 * into the next step. Positions are local and are compared without conversion, so joined bodies
 * need parents that share one space.
 */
#include "engine/physics/physics_2d.h"

#include "engine/scene/scene_object.h"

namespace Lumo {

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (mass <= 0) return;
  if (mode == ForceMode2D::Impulse) {
    velocity += force / mass;
  } else {
    // Forces add up here until the next step applies and clears them.
    pendingForce += force;
  }
}

Vec2 Rigidbody2D::Position() const { return Object()->LocalPosition().XY(); }

void Rigidbody2D::SetPosition(Vec2 position) {
  const Vec3 now = Object()->LocalPosition();
  Object()->SetLocalPosition({position.x, position.y, now.z});
}

void Physics2D::Simulate(const Ref<SceneObject>& root, float seconds) {
  if (!root || seconds <= 0) return;
  const auto bodies = root->GetComponentsInChildren<Rigidbody2D>();
  const auto joints = root->GetComponentsInChildren<Joint2D>();
  for (const Ref<Joint2D>& joint : joints) {
    const Ref<Rigidbody2D> own = joint->GetComponent<Rigidbody2D>();
    if (joint->configured || !own) continue;
    joint->offset = joint->connectedBody ? own->Position() - joint->connectedBody->Position() : own->Position();
    joint->configured = true;
  }

  // Semi-implicit Euler, then the joints pull the positions back and the velocities follow what the joints did.
  std::vector<Vec2> before;
  for (const Ref<Rigidbody2D>& body : bodies) {
    // Recorded even for bodies that are skipped below, so that `before` keeps the same indices as
    // `bodies`.
    before.push_back(body->Position());
    if (body->isKinematic || body->mass <= 0) continue;
    body->velocity += (kGravity * body->gravityScale + body->pendingForce / body->mass) * seconds;
    // The floor at 0 stops a large drag or a long step from reversing the motion. Drag 0.5 over
    // 0.02 s keeps 0.99 of the velocity.
    body->velocity = body->velocity * std::max(0.f, 1 - body->drag * seconds);
    body->pendingForce = {};
    body->SetPosition(body->Position() + body->velocity * seconds);
  }
  for (int i = 0; i < kIterations; ++i) {
    for (const Ref<Joint2D>& joint : joints) {
      const Ref<Rigidbody2D> own = joint->GetComponent<Rigidbody2D>();
      const Ref<Rigidbody2D> other = joint->connectedBody;
      if (!joint->configured || !own) continue;
      if (!other) continue;  // pinned below, after the others have pulled
      const Vec2 apart = own->Position() - other->Position();
      Vec2 wanted = joint->offset;
      if (!joint->KeepsDirection()) {
        const float length = apart.Length();
        // A hinge rescales the present direction to the rest length: apart (6, 8) with a rest
        // length of 5 wants (3, 4). Bodies on the same spot have no direction and take the stored
        // offset.
        wanted = length > 0 ? apart * (joint->offset.Length() / length) : joint->offset;
      }
      const Vec2 error = apart - wanted;
      // Two free bodies take half of the error each; beside a kinematic body the free one takes it
      // all, and two kinematic bodies both stay.
      const float ownShare = own->isKinematic ? 0.f : other->isKinematic ? 1.f : 0.5f;
      own->SetPosition(own->Position() - error * ownShare);
      if (!other->isKinematic) other->SetPosition(other->Position() + error * (1 - ownShare));
    }
    // Pins come last in each pass, so a pinned body ends it exactly in its place, whatever the
    // other joints pulled.
    for (const Ref<Joint2D>& joint : joints) {
      const Ref<Rigidbody2D> own = joint->GetComponent<Rigidbody2D>();
      if (joint->configured && own && !joint->connectedBody) own->SetPosition(joint->offset);
    }
  }
  for (size_t i = 0; i < bodies.size(); ++i) {
    const Ref<Rigidbody2D>& body = bodies[i];
    if (!body->isKinematic) body->velocity = (body->Position() - before[i]) / seconds;
  }
}

}  // namespace Lumo
