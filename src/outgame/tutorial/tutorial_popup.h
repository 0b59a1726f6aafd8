// A popup's content: help pictures to page through, with OK on the last one.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Lumo {

class CenterOnChild;

class TutorialPopup : public Component {
 public:
  std::vector<Shared<Sprite>> spriteImage;

  ui::Node Layout();
  void SetUI();
  void OnClickNext();
  void OnClickBack();
  void CheckArrow();

 private:
  static ui::Node Page(Shared<Sprite> picture);

  Ref<CenterOnChild> center;
  Ref<SceneObject> objRight, objOk, transGrid;
};

}  // namespace Lumo
