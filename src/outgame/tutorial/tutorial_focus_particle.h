// A spark that runs clockwise around its object's rectangle, one edge at a time.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class TweenPosition;

class TutorialFocusParticle : public Component {
 public:
  ui::Node Layout();
  void PlayStartAnim();
  void EndAnimParticle();
  void SetActivePlaying(bool isPlaying) { objParticle->SetActive(isPlaying); }

 protected:
  void OnEnable() override { PlayStartAnim(); }

 private:
  static constexpr float fMoveSpeed = 300;
  static constexpr int iStartPos = 0;

  Routine PlayAnimParticle();

  Ref<SceneObject> objParticle;
  Ref<TweenPosition> tweenParticle;
  int iPos = 0;
};

}  // namespace Lumo
