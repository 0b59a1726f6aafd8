// The shop's menu: a button for each tab of the store, and a popup of the event items that can be exchanged now.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "screen/scene/base_controller.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {

class ShopController;
class ShowBackgroundView;
class ShowCharacterView;
class TutorialController;

// One event item.
class ShopMenuPrefab : public Component {
 public:
  // Filled by position in the source file, so a field added or moved here changes what those
  // initialisers mean. The menu's tabs give only the first two or three and rely on the defaults
  // for the rest.
  struct ClassShopMenuData {
    ShopTransitionData::Type iShopType{};
    std::string strName;
    int iItemMstId = 0;
    int iItemCount = 0;
    bool isLimitTime = false;
    // Read only while isLimitTime is true.
    DateTime dateLimitTime;
  };

  ui::Node Layout();
  void SetUI(const ClassShopMenuData& data, Callback<> onClick);

 private:
  void OnFrame() override;

  Ref<UiImage> imageItem, imageMiniIcon;
  Ref<UiText> textName, textCount, textLimitTime;
  Ref<SceneObject> objLimitTimeBlock;
  ClassShopMenuData shopMenuData;
  // Set by SetUI together with the data, and meant for a tap on this row.
  Callback<> choose;
};

// Shows either the rows or the notice for an empty list, never both.
class ShopPopupEventListView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::vector<ShopMenuPrefab::ClassShopMenuData>& entries, const Ref<ShopController>& controller);

 private:
  Ref<SceneObject> transGrid, objList, objNoneList;
};

class ShopMenuListView : public Component {
 public:
  // Each value but Event stands for a tab that is opened directly; Event opens the popup.
  enum class EnumShoType { Purchase, Special, Other, Event, Areana, Normal, Extension };

  ui::Node Layout();
  void SetUI(int normalMedals, int arenaMedals, bool hasPickup);

 private:
  ui::Node Entry(EnumShoType type, ui::Node button);

  Ref<UiText> textArenaMedal, textNormalMedal;
  Ref<SceneObject> objShopPickupBadge;
};

class ShopController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  // Reads the owned counts and the open items afresh and rebuilds the rows, so it can be repeated
  // after they change.
  void InitList();
  void OnClick(ShopMenuListView::EnumShoType type);
  // Public because the rows of the event popup call it too, through the controller they are given.
  void OnClickItemObject(const ShopMenuPrefab::ClassShopMenuData& entry);

 private:
  Routine Present();

  Ref<ShopMenuListView> shopMenuListView;
  Ref<ShopPopupEventListView> eventListView;
  Ref<TutorialController> tutorial;
  Ref<ShowBackgroundView> showBackgroundView;
  Ref<ShowCharacterView> showCharacterView;
};

}  // namespace Lumo
