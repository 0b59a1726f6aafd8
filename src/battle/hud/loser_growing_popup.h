// The advice after a defeat: three ways to grow stronger, each of which leaves the battle for its screen.
#pragma once

#include "base/shared.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

struct BaseInitialData;

class LoserGrowingPopup : public Component {
 public:
  ui::Node Layout();
  // With 0 no training is offered.
  void SetUI(int trainingQuestSceneMstId);

  bool isOpenGrowPopup = false;
  int TrainingQuestSceneMstId = 0;

 private:
  void GotoTraining();
  void Leave(const std::string& sceneName, const Shared<BaseInitialData>& data);

  Ref<SceneObject> objPopupLoser;
  Ref<SceneObject> objGotoTraining;
};

}  // namespace Lumo
