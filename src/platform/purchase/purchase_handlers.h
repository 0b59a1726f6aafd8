// What the purchase sequences report to. A step begins with OnProcessStart. A success comes through OnProcessFinished,
// which must run the action it is given; a failure goes straight to its own slot.
#pragma once

#include "base/callback.h"
#include "platform/playkit/play_kit_error_classification.h"

namespace Lumo {

void LogPurchaseFailure(const char* slot, const PlayKitErrorModel& errorModel);

struct IPurchasePlayKitEventHandler {
  virtual ~IPurchasePlayKitEventHandler() = default;
  // By default these show and hide the mini loading indicator.
  virtual void OnProcessStart();
  virtual void OnProcessFinished(const Callback<>& action);
};

struct IPurchasePlayKitBalanceEventHandler : virtual IPurchasePlayKitEventHandler {
  virtual void OnQueryBalance(const Shared<Balance>& balance) = 0;
  virtual void OnQueryBalanceFailure(const PlayKitErrorModel& errorModel) = 0;
};

struct IPurchasePlayKitProductEventHandler : virtual IPurchasePlayKitEventHandler {
  virtual void OnProductsPopulated(const Shared<ProductList>& productList,
                                   const SharedList<Ticket>& ticketStatusList) = 0;
  virtual void OnProductsPopulated(const Shared<ProductList>& productList) = 0;
  virtual void OnQueryProductListFailure(const PlayKitErrorModel& errorModel) = 0;
};

struct IPurchasePlayKitShopProductEventHandler : IPurchasePlayKitProductEventHandler,
                                                 IPurchasePlayKitBalanceEventHandler {};

struct IPurchasePlayKitOrderEventHandler : virtual IPurchasePlayKitEventHandler {
  virtual void OnOrderFailureByUnregisteredAge(const Callback<>& retry) = 0;
  virtual void OnPurchaseAlertLimitation(const Shared<Order>& order, const Shared<PurchaseAlert>& alert) = 0;
  virtual void OnPurchaseMinorChargeLimitation(const Shared<AgeVerification>& ageVerification) = 0;
  virtual void OnOrderPurchase(const Shared<Order>& order, const Shared<Product>& product,
                               const Shared<AgeVerification>& ageVerification) = 0;
  virtual void OnOrderPurchaseSuccess() = 0;
  virtual void OnOrderProprietyFailure(const PlayKitErrorModel& errorModel) = 0;
  virtual void OnOrderPurchaseFailure(const PlayKitErrorModel& errorModel) = 0;
};

struct IPurchasePlayKitUnfinishedOrderEventHandler : virtual IPurchasePlayKitEventHandler {
  virtual void OnQueryUnfinishedOrder(const Shared<Order>& order) = 0;
  virtual void OnQueryUnfinishedOrderNothing() = 0;
  virtual void OnQueryUnfinishedOrderFailure(const PlayKitErrorModel& errorModel) = 0;
  virtual void OnRestoreOrderFinished() = 0;
  virtual void OnRestoreOrderFailure(const PlayKitErrorModel& errorModel) = 0;
};

struct IPurchasePlayKitAgeEventHandler : virtual IPurchasePlayKitEventHandler {
  virtual void OnRegisterAgeFinished() = 0;
  virtual void OnRegisterAgeFailure(const PlayKitErrorModel& errorModel) = 0;
  virtual void OnVerifyAgeFinished(const Shared<AgeVerification>& response) = 0;
  virtual void OnVerifyAgeFailure(const PlayKitErrorModel& errorModel) = 0;
};

struct IPurchasePlayKitAlertEventHandler : virtual IPurchasePlayKitEventHandler {
  virtual void OnQueryPurchaseAlertSetting(const Shared<PurchaseAlertSetting>& setting) = 0;
  virtual void OnQueryPurchaseAlertSettingFailure(const PlayKitErrorModel& errorModel) = 0;
  virtual void OnUpdatePurchaseAlertSetting() = 0;
  virtual void OnUpdatePurchaseAlertSettingFailure(const PlayKitErrorModel& errorModel) = 0;
};

struct IPurchasePlayKitCoinLogEventHandler : virtual IPurchasePlayKitEventHandler {
  virtual void OnGetCoinLogFinished(const Shared<TransactionHistory>& history) = 0;
  virtual void OnGetCoinLogFailure(const PlayKitErrorModel& errorModel) = 0;
};

struct IPurchasePlayKitShopCoinLogEventHandler : IPurchasePlayKitCoinLogEventHandler,
                                                 IPurchasePlayKitBalanceEventHandler {};

}  // namespace Lumo
