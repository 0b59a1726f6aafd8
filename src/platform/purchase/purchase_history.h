// The screen that lists every change of the stone balance. Its reload button first restores an unfinished order.
#pragma once

#include "platform/purchase/purchase_sequences.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class PurchasePlayKitUnfinishedOrder;

class PurchaseHistoryElementPrefab : public Component {
 public:
  ui::Node Layout();
  void SetUI(const Transaction& transaction, bool isTop);

 private:
  Ref<UiText> txtUseDate;
  Ref<UiText> txtUseTitle;
  Ref<UiText> txtCharge;
  Ref<UiText> txtFree;
  Ref<SceneObject> objLineTop;
};

class PurchasePlayKitCoinLog : public Component, public IPurchasePlayKitShopCoinLogEventHandler {
 public:
  ui::Node Layout();
  void LoadFirstPage();
  void LoadPrevPage();
  void LoadNextPage();
  void OnClickReload();
  void Reload() { LoadFirstPage(); }
  void ReloadAfterRestore();

 protected:
  void OnFirstFrame() override;

 private:
  static constexpr int logCountPerPage = 10;

  void OnQueryBalance(const Shared<Balance>& balance) override;
  void OnQueryBalanceFailure(const PlayKitErrorModel& errorModel) override;
  void OnGetCoinLogFinished(const Shared<TransactionHistory>& history) override;
  void OnGetCoinLogFailure(const PlayKitErrorModel& errorModel) override;

  Ref<SceneObject> objListParent;
  Ref<UiText> txtPurchaseNum;
  Ref<UiText> txtPresentNum;
  Ref<UiText> txtPageNo;
  Ref<SceneObject> PrevButton;
  Ref<SceneObject> NextButton;
  Ref<PurchasePlayKitUnfinishedOrder> purchasePlayKitUnfinishedOrder;
  PurchasePlayKitCoinLogSequence sequence{this, logCountPerPage};
};

// Sits on the history's object.
class PurchasePlayKitUnfinishedOrder : public Component, public IPurchasePlayKitUnfinishedOrderEventHandler {
 public:
  void OnUnfinishedOrder() { sequence.QueryUnfinishedOrder(); }
  void OnRestoreOrder() { sequence.RestoreOrder(); }

 private:
  void OnQueryUnfinishedOrder(const Shared<Order>&) override { OnRestoreOrder(); }
  void OnQueryUnfinishedOrderNothing() override;
  void OnQueryUnfinishedOrderFailure(const PlayKitErrorModel& errorModel) override;
  void OnRestoreOrderFinished() override;
  void OnRestoreOrderFailure(const PlayKitErrorModel& errorModel) override;

  PurchasePlayKitUnfinishedOrderSequence sequence{this};
};

class PurchaseHistoryController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnClickContact();
};

}  // namespace Lumo
