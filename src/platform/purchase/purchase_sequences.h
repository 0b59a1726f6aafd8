// The steps of buying, each a question to the game library whose answer goes to a handler. A sequence is a member of
// the component that handles it, so answers that come after that component is gone are dropped.
#pragma once

#include "platform/purchase/purchase_handlers.h"
#include "platform/purchase/purchase_managers.h"

namespace Lumo {

template <class Handler>
class PurchasePlayKitSequence {
 public:
  template <class Owner>
  explicit PurchasePlayKitSequence(Owner* owner) : handler(owner), life(*owner) {}

 protected:
  template <class Slot, class... Args>
  void Finish(Slot slot, const Args&... args) const {
    handler->OnProcessFinished(life.Guard([=, handler = handler] { (handler->*slot)(args...); }));
  }

  // A success callback that hands its arguments to `slot`.
  template <class Base, class... Args>
  Callback<void(Args...)> FinishWith(void (Base::*slot)(Args...)) const {
    return life.Guard([this, slot](Args... args) { Finish(slot, args...); });
  }

  // A failure callback that hands the code's error model to `slot`. The library's own message is dropped.
  template <class Slot>
  Payment::OnFailure OnProcessFailure(Slot slot) const {
    return life.Guard([this, slot](int code, const std::string&) {
      (handler->*slot)(PlayKitErrorClassification::GetPaymentErrorModel(Payment::getError(code).ErrorCode));
    });
  }

  void QueryFreshBalance() const {
    handler->OnProcessStart();
    PurchasePlayKitBalanceManager::ClearCache();
    PurchasePlayKitBalanceManager::QueryBalance(FinishWith(&Handler::OnQueryBalance),
                                                OnProcessFailure(&Handler::OnQueryBalanceFailure));
  }

  using Slots = Handler;
  Handler* handler;
  const Lifetime& life;
};

class PurchasePlayKitProductSequence : public PurchasePlayKitSequence<IPurchasePlayKitShopProductEventHandler> {
 public:
  using PurchasePlayKitSequence::PurchasePlayKitSequence;
  void GetProductList(PlayKitProductType productType);
  void GetBalance() { QueryFreshBalance(); }
};

class PurchasePlayKitOrderSequence : public PurchasePlayKitSequence<IPurchasePlayKitOrderEventHandler> {
 public:
  using PurchasePlayKitSequence::PurchasePlayKitSequence;
  // Asks in turn whether an age is registered, whether an order may be issued, and whether an adult is to be warned.
  void OrderPropriety(const Shared<Product>& product);
  void OrderSubmit(const Shared<Order>& order);

 private:
  void RequestOrder(const Shared<Product>& product, const Shared<AgeVerification>& age);
  void CheckAlert(const Shared<Order>& order, const Shared<Product>& product, const Shared<AgeVerification>& age);
};

class PurchasePlayKitUnfinishedOrderSequence
    : public PurchasePlayKitSequence<IPurchasePlayKitUnfinishedOrderEventHandler> {
 public:
  using PurchasePlayKitSequence::PurchasePlayKitSequence;
  void QueryUnfinishedOrder();
  void RestoreOrder();
};

class PurchasePlayKitAgeSequence : public PurchasePlayKitSequence<IPurchasePlayKitAgeEventHandler> {
 public:
  using PurchasePlayKitSequence::PurchasePlayKitSequence;
  void VerifyAge();
  void RegisterAge(bool isMinor, const std::string& birthday);
};

class PurchasePlayKitAlertSequence : public PurchasePlayKitSequence<IPurchasePlayKitAlertEventHandler> {
 public:
  using PurchasePlayKitSequence::PurchasePlayKitSequence;
  void GetPurchaseAlertSetting();
  void UpdatePurchaseAlertSetting(bool alert, double thresholdAmount);
};

class PurchasePlayKitCoinLogSequence : public PurchasePlayKitSequence<IPurchasePlayKitShopCoinLogEventHandler> {
 public:
  template <class Owner>
  PurchasePlayKitCoinLogSequence(Owner* owner, int logCountPerPage)
      : PurchasePlayKitSequence(owner), LogCountPerPage(logCountPerPage < 1 ? 10 : logCountPerPage) {
    PurchasePlayKitCoinLogManager::ResetHistoryCache();
  }

  void GetBalance() { QueryFreshBalance(); }
  void LoadFirstPage() { LoadPage(0); }
  void LoadNextPage() { LoadPage(PageNo + 1); }
  void LoadPrevPage() { LoadPage(PageNo - 1); }

  const int LogCountPerPage;
  int PageNo = 0;

 private:
  void LoadPage(int pageNo);
};

}  // namespace Lumo
