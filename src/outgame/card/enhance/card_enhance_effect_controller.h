// The presentation of a training's grade, over the hub or as a scene of its own.
#pragma once

#include <array>

#include "screen/scene/base_controller.h"

namespace Lumo {

class Canvas;

// The presentation of a training's grade, made from "Prefabs/EnhancePlay".
class CardEnhanceEffectController : public Component {
 public:
  Callback<> onCloseAction;
  int32_t bonusType = 0;

  ui::Node Layout();
  void OnClickClose();

 private:
  void OnCreate() override;
  Routine Present();
  Routine Close();

  // By grade: the group that plays it and the anchor of its card.
  std::array<Ref<SceneObject>*, 4> Groups() { return {&normal, &big, &super, &max}; }
  std::array<Ref<SceneObject>*, 4> Anchors() {
    return {&transCoverNormal, &transCoverBig, &transCoverSuper, &transCoverMax};
  }

  Ref<Canvas> MyCanvas;  // the object's own unless set
  Ref<SceneObject> closeButton, frontCanvas, parentObj;
  Ref<SceneObject> normal, big, super, max;
  ui::Node objCardBigPrefab;
  Ref<SceneObject> transCoverNormal, transCoverBig, transCoverSuper, transCoverMax;
  bool isClosing = false;
};

// Runs the training's presentation as a scene of its own, with the base card of the training share state.
class CardEnhanceEffectBaseController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
};

// The animation event at the end of the presentation.
class CardEnhanceEffectAnimView : public Component {
 public:
  Ref<CardEnhanceEffectController> controller;
  void EndAnim() { controller->OnClickClose(); }
};

}  // namespace Lumo
