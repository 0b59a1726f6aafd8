/*
 * Runs the steps of buying as chains of asynchronous calls. A public step tells its handler that
 * work has begun, asks a manager, and leaves the outcome to callbacks built by the base class. A
 * success goes through the handler's OnProcessFinished to the slot for that outcome, while a
 * failure goes straight to its failure slot. Buying takes two calls: OrderPropriety ends by
 * handing an order to the handler, and OrderSubmit takes such an order.
 */
#include "platform/purchase/purchase_sequences.h"

#include "base/engine_log.h"
#include "base/format.h"
#include "core/debug.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

// A connection that failed is the player's network, which the dialog tells of, not a fault of the game.
void LogPurchaseFailure(const char* slot, const PlayKitErrorModel& errorModel) {
  const std::string text = Format("[{0}]{1}: {2}", errorModel.paymentError.ErrorCode, slot, errorModel.reason);
  // Retriable is the one category taken for a failed connection; the rest are logged as errors.
  errorModel.category == PlayKitErrorCategory::Retriable ? EngineLog::Warning(text) : Debug::LogError(text);
}

void IPurchasePlayKitEventHandler::OnProcessStart() { PopupManager::Instance()->SetActiveMiniLoading(true); }

// The indicator goes down before the action runs, because the action may start another step that
// puts it up again. The other way round, the new step would lose its indicator.
void IPurchasePlayKitEventHandler::OnProcessFinished(const Callback<>& action) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  action();
}

void PurchasePlayKitProductSequence::GetProductList(PlayKitProductType productType) {
  handler->OnProcessStart();
  const Payment::OnFailure onFailure = OnProcessFailure(&Slots::OnQueryProductListFailure);
  // Called with no argument for ordinary products and with the ticket status list for tickets, so
  // one body serves both. The pack is copied into the inner callbacks, which run after this method
  // has returned.
  const auto queryProducts = [this, onFailure](const auto&... tickets) {
    const auto onList = [=, this](const Shared<ProductList>& list) {
      // A direct call lets the compiler match OnProductsPopulated to one or two arguments, which a
      // member pointer as Finish takes it could not do.
      handler->OnProcessFinished(life.Guard([=, this] { handler->OnProductsPopulated(list, tickets...); }));
    };
    PurchasePlayKitProductManager::GetProductList(life.Guard(onList), onFailure);
  };
  if (productType != PlayKitProductType::Ticket) return queryProducts();
  // Tickets need two answers in a row. Both questions share onFailure, so whichever fails ends the
  // chain in the same slot.
  PurchasePlayKitProductManager::GetTicketStatusList(life.Guard(queryProducts), onFailure);
}

void PurchasePlayKitOrderSequence::OrderPropriety(const Shared<Product>& product) {
  handler->OnProcessStart();
  const auto onAge = [this, product](const Shared<AgeVerification>& age) {
    if (age->mAgeGroup != AgeVerification::AGE_GROUP_UNSUBMITTED) return RequestOrder(product, age);
    // The retry starts over with the age question, so an age registered in the meantime is seen.
    // It holds the product itself and does nothing once the component is gone.
    const Callback<> retry = life.Guard([this, product] { OrderPropriety(product); });
    Finish(&Slots::OnOrderFailureByUnregisteredAge, retry);
  };
  PurchasePlayKitAgeManager::VerifyAge(life.Guard(onAge), OnProcessFailure(&Slots::OnOrderProprietyFailure));
}

// Runs inside the process that OrderPropriety started, so it does not call OnProcessStart again;
// the same goes for CheckAlert.
void PurchasePlayKitOrderSequence::RequestOrder(const Shared<Product>& product, const Shared<AgeVerification>& age) {
  const auto onOrder = [=, this](const Shared<Order>& order) {
    // Age groups other than adult skip the alert question and go straight to OnOrderPurchase.
    if (age->mAgeGroup == AgeVerification::AGE_GROUP_ADULT) return CheckAlert(order, product, age);
    Finish(&Slots::OnOrderPurchase, order, product, age);
  };
  // Reaching the charge limit is an outcome of its own: it ends the process through Finish and is
  // not treated as an error.
  PurchasePlayKitOrderManager::GetOrder(product->mProductId, life.Guard(onOrder), life.Guard([this, age] {
    Finish(&Slots::OnPurchaseMinorChargeLimitation, age);
  }),
                                        OnProcessFailure(&Slots::OnOrderProprietyFailure));
}

void PurchasePlayKitOrderSequence::CheckAlert(const Shared<Order>& order, const Shared<Product>& product,
                                              const Shared<AgeVerification>& age) {
  const auto onAlert = [=, this](const Shared<PurchaseAlert>& alert) {
    // Either way the order has already been issued, and it is handed on with the alert or with the
    // product and age.
    if (alert->DisplayAlert) return Finish(&Slots::OnPurchaseAlertLimitation, order, alert);
    Finish(&Slots::OnOrderPurchase, order, product, age);
  };
  PurchasePlayKitAlertManager::QueryPurchaseAlert(*product, life.Guard(onAlert),
                                                  OnProcessFailure(&Slots::OnOrderProprietyFailure));
}

void PurchasePlayKitOrderSequence::OrderSubmit(const Shared<Order>& order) {
  handler->OnProcessStart();
  const Callback<> report = life.Guard([this] {
    Finish(&Slots::OnOrderPurchaseSuccess);
    FilterManager::Instance()->CanvasFilterView(true);
  });
  // Captures the guarded report but not `this`, since it may run after the component is gone. The
  // balance cache is then still cleared, and report does nothing.
  const auto onBought = [report] {
    PurchasePlayKitBalanceManager::ClearCache();  // also when the store has been left meanwhile
    report();
  };
  PurchasePlayKitOrderManager::OrderSubmit(*order, Unowned(onBought), OnProcessFailure(&Slots::OnOrderPurchaseFailure));
}

void PurchasePlayKitUnfinishedOrderSequence::QueryUnfinishedOrder() {
  handler->OnProcessStart();
  // FinishWith takes the callback's signature from the slot, so the slot's parameters must fit
  // what the manager delivers. Finding nothing has its own slot, apart from failure.
  PurchasePlayKitOrderManager::QueryUnfinishedOrder(FinishWith(&Slots::OnQueryUnfinishedOrder),
                                                    OnProcessFailure(&Slots::OnQueryUnfinishedOrderFailure),
                                                    FinishWith(&Slots::OnQueryUnfinishedOrderNothing));
}

void PurchasePlayKitUnfinishedOrderSequence::RestoreOrder() {
  handler->OnProcessStart();
  // Shares the "nothing" slot with QueryUnfinishedOrder, so a handler answers that case in one
  // place.
  PurchasePlayKitOrderManager::RestoreOrder(FinishWith(&Slots::OnRestoreOrderFinished),
                                            OnProcessFailure(&Slots::OnRestoreOrderFailure),
                                            FinishWith(&Slots::OnQueryUnfinishedOrderNothing));
}

void PurchasePlayKitAgeSequence::VerifyAge() {
  handler->OnProcessStart();
  // The same question that opens OrderPropriety, but here the answer goes to the handler whatever
  // the age group.
  PurchasePlayKitAgeManager::VerifyAge(FinishWith(&Slots::OnVerifyAgeFinished),
                                       OnProcessFailure(&Slots::OnVerifyAgeFailure));
}

void PurchasePlayKitAgeSequence::RegisterAge(bool isMinor, const std::string& birthday) {
  handler->OnProcessStart();
  PurchasePlayKitAgeManager::RegisterAge(isMinor, birthday, FinishWith(&Slots::OnRegisterAgeFinished),
                                         OnProcessFailure(&Slots::OnRegisterAgeFailure));
}

void PurchasePlayKitAlertSequence::GetPurchaseAlertSetting() {
  handler->OnProcessStart();
  PurchasePlayKitAlertManager::QueryPurchaseAlertSetting(FinishWith(&Slots::OnQueryPurchaseAlertSetting),
                                                         OnProcessFailure(&Slots::OnQueryPurchaseAlertSettingFailure));
}

void PurchasePlayKitAlertSequence::UpdatePurchaseAlertSetting(bool alert, double thresholdAmount) {
  handler->OnProcessStart();
  PurchasePlayKitAlertManager::UpdatePurchaseAlertSetting(
      alert, thresholdAmount, FinishWith(&Slots::OnUpdatePurchaseAlertSetting),
      OnProcessFailure(&Slots::OnUpdatePurchaseAlertSettingFailure));
}

void PurchasePlayKitCoinLogSequence::LoadPage(int pageNo) {
  // Set before asking, so the next and previous pages count from the page last asked for. Pages
  // start at 0: with 10 entries a page, page 2 passes 10 * 2 = 20 as the third argument.
  PageNo = pageNo;
  handler->OnProcessStart();
  PurchasePlayKitCoinLogManager::GetCoinLog(PageNo, LogCountPerPage, LogCountPerPage * PageNo,
                                            FinishWith(&Slots::OnGetCoinLogFinished),
                                            OnProcessFailure(&Slots::OnGetCoinLogFailure));
}

}  // namespace Lumo
