// A screen for trying out the effects of a card's training: each degree of success has a button.
#pragma once

#include <vector>

#include "screen/scene/base_controller.h"

namespace Lumo {

class CardEnhanceInMaterialListPrefab;

class CardEnhanceBaseEffectController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void ShowNormalSuccess() { Show(objNormalSuccess, "se_menu_success"); }
  void ShowRareSuccess() { Show(objRareSuccess, "se_menu_greatsuccess"); }
  void ShowEpicSuccess() { Show(objEpicSuccess, "se_menu_supersuccess"); }
  void ShowMaxSuccess() { Show(objMaxSuccess, "se_menu_success"); }
  void HideAllEffects();
  void SpawnDummyCardIcon();
  void RemoveDummyCardIcon();

 private:
  void Show(const Ref<SceneObject>& effect, const std::string& cue);
  std::vector<Ref<SceneObject>> IconNodes() const;

  Ref<SceneObject> objNormalSuccess;
  Ref<SceneObject> objRareSuccess;
  Ref<SceneObject> objEpicSuccess;
  Ref<SceneObject> objMaxSuccess;
  std::vector<Ref<CardEnhanceInMaterialListPrefab>> materialSlots;
  ui::Node objDummyCardIcon;
};

enum class TrainingSuccess { Normal, Rare, Epic, Max };

// The burst of light and lettering for one degree of success. It plays each time it is activated.
ui::Node TrainingSuccessEffect(TrainingSuccess degree);

}  // namespace Lumo
