// A character as a scenario's layer sees it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Lumo {

// The abstract face of a character's model: it holds no state, and a derived component must supply
// each of these methods before it can be created.
class ITesselSpinePlayer : public Component {
 public:
  virtual int SortingOrder() const = 0;
  virtual void SetSortingOrder(int order) = 0;
  virtual void Play(const std::string& name) = 0;
  virtual void FadeOut(float fadeTime) = 0;
  virtual void FadeIn(float fadeTime) = 0;
  virtual void SetColor(Color color) = 0;
  virtual bool IsLipMoving() const = 0;
  virtual void SetIsLipMoving(bool isMoving) = 0;
};

}  // namespace Lumo
