// What the player of a character asks of the components it is made of. Each interface is a component, so that a Ref
// can hold it, except where one component has several.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Lumo {

class IRichSpineAnimator : public Component {
 public:
  virtual void Initialize() = 0;
  virtual void Play(const std::string& name) = 0;
  virtual bool IsLipMoving() const = 0;
  virtual void SetIsLipMoving(bool isMoving) = 0;
};

class IRichSpineRenderer : public Component {
 public:
  // The picture that the character is drawn into, or null.
  virtual Shared<Sprite> GetRenderTexture() const = 0;
  virtual void SetRenderTarget() = 0;
  virtual void RemoveRenderTarget() = 0;
  virtual void KeepRenderTarget() = 0;
  virtual void UnkeepRenderTarget() = 0;
};

class IRichSpineTransform {
 public:
  virtual ~IRichSpineTransform() = default;
  virtual void SetOffset(Vec3 offset) = 0;
  virtual void SetScale(float scale) = 0;
};

class ISkeletonColor : public Component {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace Lumo
