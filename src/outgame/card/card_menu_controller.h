// The card menu: the way to the party, training, the card list and selling. Leaving it clears what those screens share.
#pragma once

#include "screen/scene/base_controller.h"

namespace Lumo {

class MenuRestrictionController;
class ShowCharacterView;
class TutorialController;
class UiText;
enum class CardType;

class CardMenuController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickPartyFormation();
  void OnClickCharacterEnhance();
  void OnClickMagicItemEnhance();
  void OnClickPossessionList();
  void OnClickSell();
  void MoveScene(const std::string& sceneName);
  void SetUIBadge(int iNum);
  static bool isOpenCampaignCardMerge();

 private:
  Routine Open();
  void MoveToEnhance(CardType type);

  Ref<SceneObject> objListBadge;
  Ref<UiText> textListBadge;
  Ref<MenuRestrictionController> menuRestriction;
  Ref<TutorialController> tutorial;
  Ref<ShowCharacterView> showCharacterView;
};

}  // namespace Lumo
