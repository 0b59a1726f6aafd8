// The least of 2D physics that a swinging chain needs: point masses that fall and take forces, held together by hinges
// (which keep their distance and let them turn) and fixed joints (which keep their offset). A host steps the bodies
// under one object with Physics2D::Simulate; nothing collides.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  float mass = 1;
  float gravityScale = 1;
  float drag = 0.5f;
  Vec2 velocity;
  // A body that is not simulated holds its place and anchors those joined to it.
  bool isKinematic = false;

  // Force changes the velocity over the next step by force × step ÷ mass; Impulse at once by force ÷ mass.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  Vec2 Position() const;
  void SetPosition(Vec2 position);

 private:
  friend struct Physics2D;
  Vec2 pendingForce;
};

// Joins its object's body to `connectedBody` at the distance that they stand apart when the joint is first stepped
// (the connected anchor is found by itself). A hinge keeps that distance; a fixed joint also keeps the direction.
// Without a connected body the joint pins its body to the place where it first stood.
class Joint2D : public Component {
 public:
  Ref<Rigidbody2D> connectedBody;
  bool autoConfigureConnectedAnchor = true;

 protected:
  friend struct Physics2D;
  virtual bool KeepsDirection() const = 0;
  bool configured = false;
  Vec2 offset;  // From the connected body to this one, or the pinned place.
};

class HingeJoint2D : public Joint2D {
 protected:
  bool KeepsDirection() const override { return false; }
};

class FixedJoint2D : public Joint2D {
 protected:
  bool KeepsDirection() const override { return true; }
};

struct Physics2D {
  static constexpr Vec2 kGravity{0, -980};  // In layout units (points) per second squared, y up.
  static constexpr int kIterations = 16;

  // Moves every body under `root` by one step of `seconds`, then holds the joints.
  static void Simulate(const Ref<SceneObject>& root, float seconds);
};

}  // namespace Lumo
