// The hub's three small menus: recollections and movies ("MenuTopRemain"), documents ("MenuTopPurchase") and other
// functions ("MenuTopOther"). None calls the server.
#pragma once

#include "screen/scene/base_controller.h"

namespace Lumo {

class UiButton;

// Layout must have bound the masks and the button before Initialize runs, because Initialize uses
// them straight away.
class MenuListRemainController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickQuestRemain();
  void OnClickPvpRemain();
  void OnClickWorldBossRemain();
  void OnClickOpeningMovie();
  void OnClickEventQuestMovie();
  void onClickEventCGButton();

 private:
  void SetUI();
  // Starts the scenario named by label, unless mask is shown; then it gives a message and stays.
  void PlayIntroduction(const Ref<SceneObject>& mask, const char* label);

  // Layout binds these covers, SetUI shows or hides them, and the tap handlers treat a shown cover
  // as a lock.
  Ref<SceneObject> objPvpStoryMask, objWorldBossStoryMask, objEventCGMask;
  Ref<UiButton> buttonEventCG;
};

class MenuListPurchaseController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  // Static, as these handlers use no state of the controller.
  static void OnClickCredit();
  static void OnClickPrivacyPolicy();
  static void OnClickPersonalBasicpolicy();
  static void OnClickLicense();
  static void OnClickTerms();
};

class MenuListOtherController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickFAQ();
  void OnClickDeviceChange();
  void OnClickPurchaseHistory();

 private:
  // Plays the closing animation, then adds the scene.
  void Leave(const char* scene);
};

}  // namespace Lumo
