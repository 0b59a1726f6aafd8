// The store's list of one tab: its rows, and the counts and links around them.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "outgame/shop/shop_rows.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {

class ShopListController;
class UiScroll;
struct ItemIconData;

// A buy button with its price. When it is greyed it still takes taps: the handlers say why nothing can be bought.
class ButtonPurchase : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::string& costIconPath, const std::string& cost, bool canBuy, const std::string& buyText);
  void SetCanBuy(bool canBuy);
  void SetCostCount(const std::string& text) { textCost->SetText(text); }
  void SetBuyText(const std::string& text);

 private:
  Ref<UiText> textBuy, textCost;
  Ref<UiImage> buttonBuy, imageCost;
};

// The icon of what is sold: a picture of the shop's own, or the usual icon of a reward.
class ShopGiftIcon : public Component {
 public:
  ui::Node Layout();
  void ShowPicture(const std::string& name);
  Ref<SceneObject> ShowReward(const Shared<ItemIconData>& reward);
  // Whichever suits the row.
  void Show(const ClassShopData& row);

 private:
  Ref<SceneObject> objIconCover;
  Ref<UiImage> imgUsefulIcon;
};

class ShopListPrefab : public Component {
 public:
  using ClassShopData = Lumo::ClassShopData;

  Ref<ShopListController> controller;

  ui::Node Layout();
  void SetUI(const Shared<ClassShopData>& data);
  bool HasSubName() const { return !textSubName->Text().empty(); }
  bool HasLimits() const { return objLimitTime->IsActiveSelf() || objEnableBuyCount->IsActiveSelf(); }
  // Every row of a list keeps the same room for these, so that their names and buttons line up.
  void KeepRoom(bool forSubName, bool forLimits);

 private:
  void ShowTimeLimit();
  Routine CountDown();
  void ShowPrice();
  void OnClick();
  void OnClickHelp();

  Ref<ShopGiftIcon> icon;
  Ref<SceneObject> objRecommend, objLimits, objLimitTime, objEnableBuyCount, btnHelp;
  Ref<UiText> textName, textSubName, textLimitTime, textEnableBuyCount;
  Ref<ButtonPurchase> buttonPurchase;
  Shared<ClassShopData> shopData;
};

class ShopListView : public Component {
 public:
  using Type = ShopTransitionData::Type;

  ui::Node Layout();
  void InitLoop(const SharedList<ClassShopData>& rows);
  void SetActiveScroll(bool isActive);
  // Shows the counts and links that belong to the tab.
  void CheckPurchaseButtons(Type shopType);
  void SetActiveEmptyProductText(bool isActive, Type shopType);
  void ShowSpecialBannerImage();
  void SetUIEventItem(const std::string& iconPath, int count);
  void SetUIArenaMedal(int count);
  void SetUINormalMedal(int count);

 private:
  Ref<ShopListController> Controller() const;

  Ref<SceneObject> transGrid, objEmptyProduct;
  Ref<SceneObject> objTransactionButton, objStonePolicyButton, objStoneHistoryButton, objContactButton,
      objAgeConfirmButton;
  Ref<SceneObject> objArenaMedalBlock, objNormalMedalBlock, objEventItemBlock;
  Ref<UiText> textEmptyProduct, textArenamMedalNum, textNormalMedalNum, textEventItemNum;
  Ref<UiImage> imageSpecialBanner, imageEventItem;
  Ref<UiScroll> scrollRect;
};

}  // namespace Lumo
