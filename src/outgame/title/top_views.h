// The title's backgrounds and its touch area.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Lumo {

class Animator;
class TopController;

// On every title background. Its animation tells the title when it may be tapped, and when it may be left.
class TopAnimatorController : public Component {
 public:
  static ui::Node Background(Shared<Sprite> picture);
  static ui::Node DefaultBackground();

  void TitleTouchStartAnimation();
  static void TapEnable();
  static void PolicyCheckAfterSceneChange();
};

class TopContainerView : public Component, public HitFilter {
 public:
  Ref<TopController> controller;

  bool IsHit(Vec2) override { return IsRaycastLocationValid(); }
  bool IsRaycastLocationValid() const;
};

// A title without a start sequence, for presentation scenes.
class TopMovieStarter : public Component {
 public:
  ui::Node Layout();
  void OnClickAnyPositionAtScreen();

 protected:
  void OnCreate() override;

 private:
  Ref<TopAnimatorController> controller;
};

}  // namespace Lumo
