// The growth hub's training tab: it picks the materials, previews the training on its panel and sends it through
// the confirmation.
#pragma once

#include "outgame/card/enhance/enhance_detail_controller.h"
#include "outgame/music/music_skill_effect_data.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

class CardEnhanceBaseController;
class CardEnhanceConfirmPopupController;
class CardEnhanceInMaterialListPrefab;
class CardEnhanceInfoView;
class TutorialController;
class UiButton;

// The material area around the slots: a tap there opens the material list in place of the hub, as a slot's tap does.
class CardEnhanceMaterialSpaceView : public Component {
 public:
  int32_t selfIndex = 0;
  Ref<UiButton> myButton;

  void SetButton(int32_t index);
  void OpenMaterialSelectList();
};

// The training tab.
class CardEnhanceDetailController : public Component, public IEnhanceDetailController {
 public:
  Ref<CardEnhanceBaseController> baseController;

  ui::Node Layout();
  EnhanceCategory Category() const override { return EnhanceCategory::Training; }
  Ref<SceneChangeAnimationView> AnimationView() const override { return animationView; }
  void Initialize() override;
  void SetActive(bool isActive) override { Object()->SetActive(isActive); }

  void DoEnhance();
  void OnClickBase();
  void OnClickMaterial(const Ref<CardEnhanceInMaterialListPrefab>& slot);
  void LongtapCard(const Shared<CardDetailParamEntity>& entity);
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickBulkMaterialButton();
  void ValidateMaterialCards();
  void UpdateAllCategorySignal();

 private:
  void setStatus();
  void setMaterialCard();
  void checkError();
  void checkEnhanceBtn();
  void ShowMoneyAndCampaign();
  void onInitializeList(const Shared<CardDetailParamEntity>& card);

  Ref<TutorialController> tutorialCharacter;
  Ref<CardEnhanceInfoView> view;
  Ref<UiButton> enhanceBtn;
  Ref<CardEnhanceConfirmPopupController> confirmPopup;
  Ref<SceneChangeAnimationView> animationView;
  std::string errorMsg;
  MusicSkillEffectData musicSkillEffectData;
  SharedList<CardDetailParamEntity> materialCardDataList;
};

}  // namespace Lumo
