// The store's two confirmations: an exchange or a purchase with stones, with its count, and the use of a recovery item.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/node.h"
#include "outgame/shop/shop_rows.h"

namespace Lumo {

class ButtonPurchase;
class ShopGiftIcon;
class UiSlider;

// A count that a purchase changes.
struct ShopChange {
  std::string name;
  int64_t before = 0, after = 0;
};

// One line of "name  before -> after".
class ShopChangeView : public Component {
 public:
  Ref<UiImage> icon;

  ui::Node Layout();
  // Hidden without a change.
  void SetUI(const std::optional<ShopChange>& change);

 private:
  Ref<UiText> textName, textBefore, textAfter;
};

class ShopExchangeConfirmPopup : public Component {
 public:
  struct ClassShopConfirmViewData {
    Shared<ClassShopData> classShopData;
    std::string strMessage;             // The question of a single purchase.
    std::optional<int> iBeforeItemNum;  // What the player has to pay with; none hides that line.
    std::optional<ShopChange> effect;
    bool isMultiBuy = false;
    int iEnableBuyCount = 1;
  };

  // Gets the chosen count.
  Callback<void(int)> onConfirm;

  ui::Node Layout();
  void SetUI(const ClassShopConfirmViewData& data);

 private:
  const ClassShopData& Offer() const { return *_viewData.classShopData; }
  std::string BuyText() const;
  std::string PayingName() const;
  int Count() const;
  int64_t Price() const { return int64_t{Offer().iCostNum} * Count(); }
  int64_t Gifts(int count) const { return int64_t{Offer().iNum} * count; }

  void OnChangeSlider();
  void ShowQuestion();
  void ShowCounts();
  void OnClickButtonMinus();
  void OnClickButtonPlus() { RaiseTo(Count() + 1); }
  void OnClickButtonMax() { RaiseTo(_viewData.iEnableBuyCount); }
  void RaiseTo(int wanted);
  void OnClickOk();

  Ref<ShopGiftIcon> icon;
  Ref<SceneObject> objMultiBuy, objOverMessage, btnMinus, btnPlus, btnMax, termButton;
  Ref<UiSlider> sldBuyGauge;
  Ref<UiText> textBuyGauge, textMessage, textItem, textLimitNum;
  Ref<ShopChangeView> objHaveNum, objNum, objEffect;
  Ref<ButtonPurchase> btnPurchase;
  ClassShopConfirmViewData _viewData;
  std::optional<int> ownedGifts;
  bool isCard = false, isItem = false;
};

class ShopUseItemConfirmPopup : public Component {
 public:
  struct ClassShopConfirmViewData {
    int iPresentObjectId = 0;
    std::string strMessage;
    ShopChange item, effect;
  };

  Callback<> onConfirm;

  ui::Node Layout();
  void SetUI(const ClassShopConfirmViewData& data);

 private:
  void OnClickOk() { onConfirm(); }

  Ref<ShopGiftIcon> icon;
  Ref<UiText> textMessage;
  Ref<ShopChangeView> objNum, objEffect;
};

}  // namespace Lumo
