// The store screen: one tab of things to buy with money or stones, or to exchange for an item. Initialising it again
// refreshes the tab, or switches to another.
#pragma once

#include <string>

#include "outgame/shop/shop_confirm_popups.h"
#include "outgame/shop/shop_rows.h"
#include "platform/purchase/product_controller.h"
#include "screen/background/common_background_setter.h"
#include "screen/scene/base_controller.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {

class OverMaxCardPopupView;
class ShopListView;
class TutorialController;
struct ExchangeItemRes;

// Chooses between the two backdrops of the store: the festival for the special tab, the town for
// everything else.
class ShopListBackgroundSetter : public CommonBackgroundSetterBase {
 public:
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  BaseSetting defaultSetting = BaseSetting::Of("bg_town");
  BaseSetting specialTypeSetting = BaseSetting::Of("bg_festival");
};

class ShopListController : public BaseController {
 public:
  using Type = ShopTransitionData::Type;

  // The tab being shown. Initialize overwrites it, and the header, the rows and the wording of
  // messages all follow it.
  Type ShopType = Type::TYPE_STONE;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  // From the purchase layer, when a tab's products have arrived.
  void CreateStoneList(const Shared<ProductList>& productList);
  void CreateTicketList(PlayKitProductType productType, const Shared<ProductList>& productList,
                        const SharedList<Ticket>& ticketStatusList);
  void CreateItemPackList(const Shared<ProductList>& productList, const SharedList<PackDataRecord>& packDataRecordList);
  // The last step of every tab, after its rows are in place.
  void OpenScene();

  // A tap on a row of any tab.
  void OnClickExchangeItem(const Shared<ClassShopData>& row);

  void OnClickSpecifiedCommercialTransactions();
  void OnClickStonePolicy();
  void OnClickStoneHistory();
  void OnClickContact();
  void OnClickAgeConfirm();
  void OpenSpecialItemHelpPopup();
  void OpenItemPackHelpPopup();
  void ExtendMaxCardStock(Callback<> onComplete);

 private:
  // Defined beside the purchase code, so only that source can call RecoveryOf or OfferRecovery.
  struct Recovery;

  // Relies on the exchange types standing together in the enum, from TYPE_NORMAL to TYPE_EVENT. A
  // type put between them would count as an exchange.
  bool IsExchange() const { return ShopType >= Type::TYPE_NORMAL && ShopType <= Type::TYPE_EVENT; }
  std::string BuyText() const;
  void SetHeader();
  void SetUpTab();
  void RequestExchangeList();
  Routine ShowRows(SharedList<ClassShopData> rows);
  // Loads the tab of the last Initialize again. After a switch to the stone tab that is the stone
  // tab, not the one that the screen was opened with.
  void Refresh() { Initialize(parameter); }

  void OrderProduct(const ClassShopData& row);
  void OfferExchange(const ClassShopData& row);
  Recovery RecoveryOf(EnumUseFulType kind) const;
  void OfferRecovery(const Recovery& recovery);
  void OfferBpRecovery();
  void OfferCardBox();
  // Otherwise it offers the stone tab.
  bool HasEnoughStones();
  // Adds the tapped row to the data and opens the popup; the title is passed before localising.
  void Confirm(ShopExchangeConfirmPopup::ClassShopConfirmViewData data, const std::string& title);
  // The count is the number of purchases chosen in the popup, not the number of things received.
  void OnClickExchangeItemConfirm(int count);
  void OnClickUseItemConfirm();
  void OnExchanged(const Shared<ExchangeItemRes>& res);
  void OnRecovered(bool isSuccess, const std::string& error);

  Ref<ShopListView> shopListView;
  Ref<TutorialController> tutorial;
  Ref<ShopExchangeConfirmPopup> objPopupShopExchangeConfirm;
  Ref<ShopUseItemConfirmPopup> objPopupShopUseItemConfirm;
  Ref<OverMaxCardPopupView> objPopupCardMax;
  Ref<SceneObject> objPopupAgeConfirm;
  Ref<UiText> textAgeGroup;
  Ref<PurchasePlayKitProductController> purchasePlayKitProductController;
  // Kept for Refresh and for the item that an exchange tab is paid with. Null if the screen was
  // opened without shop data.
  Shared<ShopTransitionData> parameter;
  // The row tapped last. The confirm handlers and the answers from the server read it instead of
  // being given a row, so it has to be set before any popup opens.
  Shared<ClassShopData> selectedRow;
};

}  // namespace Lumo
