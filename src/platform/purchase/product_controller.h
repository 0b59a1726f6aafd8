// The store's side of buying with money: fetches a page's products for the store screen, and leads one purchase from
// the tap on a product through age, limits, consent and notices to the success popup.
// Put `View<PurchasePlayKitProductController>()` among the page's content; it brings its own popups.
#pragma once

#include "data/player/records/item_records.h"
#include "engine/scene/component.h"
#include "platform/purchase/purchase_sequences.h"

namespace Lumo {

class BuyConfirmPopup;
class BuyDetailConfirmPopup;
class PaymentConfirmPopup;
class PaymentErrorPopup;
class ParentConfirmPopup;
class PurchasePlayKitAgeSelector;
class PurchasePlayKitAlert;
class ShopListController;

class PurchasePlayKitProductController : public Component,
                                         public IPurchasePlayKitShopProductEventHandler,
                                         public IPurchasePlayKitOrderEventHandler {
 public:
  // The store's pages.
  static constexpr int kStonePage = 0;
  static constexpr int kPassPage = 5;
  static constexpr int kItemPackPage = 6;

  Ref<ShopListController> shopListController;  // gets the lists; by default the one above this object
  Ref<PurchasePlayKitAgeSelector> ageController;

  ui::Node Layout();

  void StartGetProductList(PlayKitProductType type, int page);
  void OnClickProductList() { productSequence.GetProductList(productType); }
  void OnClickProduct(const Shared<Product>& product, const std::string& itemName = "",
                      const std::string& itemDetailMessage = "");
  bool IsProcessing() const { return processCount > 0; }

 protected:
  void OnCreate() override;

 private:
  void OnProcessStart() override;
  void OnProcessFinished(const Callback<>& action) override;

  void OnProductsPopulated(const Shared<ProductList>& productList, const SharedList<Ticket>& ticketStatusList) override;
  void OnProductsPopulated(const Shared<ProductList>& productList) override;
  void OnQueryProductListFailure(const PlayKitErrorModel& errorModel) override;
  void OnQueryBalance(const Shared<Balance>&) override {}
  void OnQueryBalanceFailure(const PlayKitErrorModel& errorModel) override;

  void OnOrderFailureByUnregisteredAge(const Callback<>& retry) override;
  void OnPurchaseMinorChargeLimitation(const Shared<AgeVerification>& ageVerification) override;
  void OnPurchaseAlertLimitation(const Shared<Order>& issued, const Shared<PurchaseAlert>& alert) override;
  void OnOrderPurchase(const Shared<Order>& issued, const Shared<Product>& product,
                       const Shared<AgeVerification>& ageVerification) override;
  void OnOrderProprietyFailure(const PlayKitErrorModel& errorModel) override;
  void OnOrderPurchaseSuccess() override;
  void OnOrderPurchaseFailure(const PlayKitErrorModel& errorModel) override;

  void OnClickPurchaseParentAgreed();
  void ShowNotice();
  void OnClickPuchaseBuyConfirm();
  void OnPurchaseConfirm();
  void ShowSuccess();
  void OnSuccessClosed();
  void EndProcessing();

  Ref<PaymentErrorPopup> objPopupPaymentError;
  Ref<PaymentConfirmPopup> objPopupPaymentConfirm;
  Ref<BuyConfirmPopup> objPopupBuyConfirm;
  Ref<BuyDetailConfirmPopup> objPopupBuyDetailConfirm;
  Ref<ParentConfirmPopup> objPopupParentConfirm;
  Ref<PurchasePlayKitAlert> purchasePlayKitAlert;

  PurchasePlayKitProductSequence productSequence{this};
  PurchasePlayKitOrderSequence orderSequence{this};
  int processCount = 0;
  PlayKitProductType productType = PlayKitProductType::General;
  int shopType = kStonePage;
  SharedList<PackDataRecord> packDataRecordList;

  // The purchase under way.
  Shared<Product> purchaseConfirmProduct;
  std::string itemName;
  std::string itemDetailMessage;
  Shared<Order> order;
  Shared<PackDataRecord> packDataRecord;
};

}  // namespace Lumo
