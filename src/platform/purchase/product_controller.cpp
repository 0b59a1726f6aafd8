#include "platform/purchase/product_controller.h"

#include "api/endpoints/shop_api.h"
#include "api/endpoints/user_api.h"
#include "core/constants/ui_messages.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/player_mng.h"
#include "data/player/item_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "outgame/shop/shop_list_controller.h"
#include "platform/native/adjust_tracking_logic.h"
#include "platform/purchase/age_selector.h"
#include "platform/purchase/purchase_alert.h"
#include "platform/purchase/purchase_popups.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

using namespace play_kit;
using Self = PurchasePlayKitProductController;

constexpr const char* INTERNAL_CLIENT_ERROR_ANDROID = "Google Playのログイン情報が取得できません。";
constexpr const char* PAYMENT_NOT_PERMITTED_IOS = "端末設定で課金が制限されています。";
constexpr const char* PRODUCT_LIST_FAILURE = "販売中商品がありません。";
constexpr const char* UNSTABLE_CONNECTION = "通信環境が不安定のため、しばらくお待ち下さい。";
constexpr const char* CANCEL_ORDER = "購入をキャンセルしました。";
constexpr const char* ORDER_PROPRIETY_FAILURE = "購入処理が正常に終了しませんでした。";

void ShowSpinner(bool shown) { PopupManager::Instance()->SetActiveMiniLoading(shown); }

void ReleaseInput() { FilterManager::Instance()->CanvasFilterView(false); }

void Tell(const char* title, const std::string& text, Callback<> onOpen = nullptr, Callback<> onClose = nullptr) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize(text), Localize(title), onClose, onOpen);
}

void ReloadBalance() { UserInventoryManager::Instance()->ReloadGemBalance(); }

// After a purchase the stones have changed on the server, whatever its answer said: a balance that cannot be fetched
// is asked for again a little later, so that the header does not go on showing the old one.
void SyncBalance() { LumoShell::Instance()->SyncGemBalance(); }

// An order that was charged and never granted is made good whenever a store page opens.
void RestoreUnfinishedOrder() {
  static constexpr auto log = [](int code, const std::string& message) {
    Debug::LogErrorFormat("[{0}] {1}", code, message);
  };
  Payment::confirmPurchaseTransaction(
      [](bool hasUnfinished) { hasUnfinished ? Payment::restoreOrder(&ReloadBalance, log) : ReloadBalance(); }, log);
}

bool HasExpired(const Product& product) {
  const std::optional<DateTime> end = DateTime::TryParse(product.mEndDatetime);
  return product.mThumbnail != ShopCommonConst::THUMBNAIL_STOCK_EXT_MAX && end && !FormatUtility::IsActiveTime(*end);
}

}  // namespace

void Self::OnCreate() {
  if (!shopListController) shopListController = Object()->GetComponentInParent<ShopListController>();
}

void Self::OnProcessStart() {
  ++processCount;
  ShowSpinner(true);
}

void Self::OnProcessFinished(const Callback<>& action) {
  if (--processCount <= 0) ShowSpinner(false);
  action();
}

void Self::EndProcessing() {
  processCount = 0;
  ShowSpinner(false);
}

void Self::StartGetProductList(PlayKitProductType type, int page) {
  productType = type;
  shopType = page;
  processCount = 0;
  packDataRecord = nullptr;
  productSequence.GetProductList(productType);
  RestoreUnfinishedOrder();
}

void Self::OnProductsPopulated(const Shared<ProductList>& productList, const SharedList<Ticket>& ticketStatusList) {
  if (shopListController) shopListController->CreateTicketList(productType, productList, ticketStatusList);
}

void Self::OnProductsPopulated(const Shared<ProductList>& productList) {
  if (!shopListController) return;
  if (shopType == kStonePage) return shopListController->CreateStoneList(productList);
  std::vector<std::string> thumbnails;
  for (const Shared<Product>& product : productList->mProducts) {
    if (!product->mThumbnail.starts_with(ShopCommonConst::THUMBNAIL_STONE)) thumbnails.push_back(product->mThumbnail);
  }
  const auto onPacks = [this, productList](const Shared<PackDataRes>& res) {
    packDataRecordList = res->packInfoList;
    shopListController->CreateItemPackList(productList, packDataRecordList);
  };
  const auto onError = [] {
    ShowSpinner(false);
    ReleaseInput();
  };
  ShopApi::GetPackList(Guard(onPacks), onError, thumbnails);
}

void Self::OnQueryProductListFailure(const PlayKitErrorModel& errorModel) {
  LogPurchaseFailure("OnQueryProductListFailure", errorModel);
  ShowSpinner(false);
  const int code = errorModel.paymentError.ErrorCode;
  const char* text = code == COMMON_INTERNAL_CLIENT_ERROR ? INTERNAL_CLIENT_ERROR_ANDROID
                     : code == PAYMENT_NOT_PERMITTED      ? PAYMENT_NOT_PERMITTED_IOS
                                                          : PRODUCT_LIST_FAILURE;
  Tell(
      "商品リスト取得エラー", text, [] { PopupManager::Instance()->MoveFrontWebView(); },
      Guard([this] { shopListController->SceneOpenAnim(); }));
}

void Self::OnQueryBalanceFailure(const PlayKitErrorModel& errorModel) {
  LogPurchaseFailure("OnQueryBalanceFailure", errorModel);
  EndProcessing();
}

void Self::OnClickProduct(const Shared<Product>& product, const std::string& name, const std::string& detailMessage) {
  processCount = 0;
  purchaseConfirmProduct = product;
  itemName = name;
  itemDetailMessage = detailMessage;
  packDataRecord = nullptr;
  orderSequence.OrderPropriety(product);
}

void Self::OnOrderFailureByUnregisteredAge(const Callback<>& retry) { ageController->OnAgeInfoRequired(retry); }

void Self::OnPurchaseMinorChargeLimitation(const Shared<AgeVerification>& ageVerification) {
  objPopupPaymentError->SetUI(ageVerification->mAgeGroup);
  objPopupPaymentError->Open("課金上限額エラー");
}

void Self::OnPurchaseAlertLimitation(const Shared<Order>& issued, const Shared<PurchaseAlert>& alert) {
  order = issued;
  purchasePlayKitAlert->OnAlertSetViewer(alert, Method(this, &Self::ShowNotice));
}

void Self::OnOrderPurchase(const Shared<Order>& issued, const Shared<Product>& product,
                           const Shared<AgeVerification>& ageVerification) {
  order = issued;
  purchaseConfirmProduct = product;
  ageVerification->mAgeGroup == AgeVerification::AGE_GROUP_ADULT ? ShowNotice()
                                                                 : objPopupParentConfirm->Open("親権者同意");
}

void Self::OnOrderProprietyFailure(const PlayKitErrorModel& errorModel) {
  LogPurchaseFailure("OnOrderProprietyFailure", errorModel);
  if (errorModel.paymentError.ErrorCode == COMMON_PROCESSING_IS_PROGRESS) return;
  ShowSpinner(false);
  ReleaseInput();
  Tell("購入エラー", ORDER_PROPRIETY_FAILURE);
}

void Self::OnClickPurchaseParentAgreed() {
  objPopupParentConfirm->ClosePopup();
  ShowNotice();
}

void Self::ShowNotice() {
  if (productType == PlayKitProductType::Ticket) return objPopupBuyConfirm->Open("注意事項");
  if (shopType == kItemPackPage)
    packDataRecord = PackDataModelRepository::Instance()->GetDataByProductThumb(packDataRecordList,
                                                                                purchaseConfirmProduct->mThumbnail);
  if (!packDataRecord) return OnClickPuchaseBuyConfirm();
  objPopupBuyDetailConfirm->SetUI(packDataRecord->purchaseBeforeText);
  objPopupBuyDetailConfirm->Open("注意事項");
}

void Self::OnClickPuchaseBuyConfirm() {
  const Product& product = *purchaseConfirmProduct;
  objPopupPaymentConfirm->SetUI({.payment = product.mFormattedPrice,
                                 .itemName = product.mName,
                                 .itemNum = shopType == kStonePage ? product.getTotal() : 1,
                                 .strIconPath = product.mThumbnail,
                                 .itemDetail = itemDetailMessage});
  objPopupPaymentConfirm->Open("購入画面");
}

void Self::OnPurchaseConfirm() {
  if (shopType == kItemPackPage && HasExpired(*purchaseConfirmProduct)) {
    return AlertMessageManager::Instance()->Show(Localize("購入期限が過ぎてしまっているため、購入できません。"));
  }
  processCount = 0;
  orderSequence.OrderSubmit(order);
  FilterManager::Instance()->CanvasFilterView(true);
}

void Self::OnOrderPurchaseSuccess() {
  EndProcessing();
  const Product& product = *purchaseConfirmProduct;
  AdjustTrackingLogic::SendOnPurchaseInAppItem(product.mPrice, product.mCurrencyCode);
  if (product.mThumbnail == ShopCommonConst::THUMBNAIL_STOCK_EXT_MAX) {
    UserApi::GetUserData(Guard([this] {
      HeaderFooterController::Instance()->ReloadHeaderData();
      ShowSuccess();
    }));
    return;
  }
  if (product.mThumbnail == ShopCommonConst::THUMBNAIL_HELP_BOX) {
    auto& flags = PlayerMng::Instance()->CommonFlagOptionLsd;
    flags.Value->ViewedSpecialItemPage = false;
    flags.Save();
    AdjustTrackingLogic::SendOnPurchacePremiumPass();
  }
  ShowSuccess();
}

void Self::ShowSuccess() {
  const std::string text =
      packDataRecord ? packDataRecord->purchaseAfterText : purchaseConfirmProduct->mName + "\nを購入しました。";
  Tell("購入完了", text, &ReleaseInput, Method(this, &Self::OnSuccessClosed));
}

void Self::OnSuccessClosed() {
  if (HeaderFooterController::HasInstance()) HeaderFooterController::Instance()->PlayAnimCrystalParticle();
  SyncBalance();
  OnClickProductList();
}

void Self::OnOrderPurchaseFailure(const PlayKitErrorModel& errorModel) {
  LogPurchaseFailure("OnOrderPurchaseFailure", errorModel);
  EndProcessing();
  // An answer lost on its way back may hide a grant that the server made.
  SyncBalance();
  const int code = errorModel.paymentError.ErrorCode;
  if (code == SUBMIT_FAMILY_DEFFERED) return;
  const bool unstable = code == SUBMIT_STORE_TRANSACTION_FAILED || code == COMMON_INTERNAL_CLIENT_ERROR;
  Tell("購入結果", unstable ? UNSTABLE_CONNECTION : CANCEL_ORDER, &ReleaseInput);
}

}  // namespace Lumo
