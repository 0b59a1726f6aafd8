#include "platform/purchase/purchase_history.h"

#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/player/user_inventory_manager.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

// The player sees nothing of a failure here: the screen stays as it was.
void GiveUp(const PlayKitErrorModel& errorModel) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  Debug::Log(errorModel.reason);
}

std::string ChangeText(int change, bool isGain) { return (isGain && change != 0 ? "+" : "") + ToText(change); }

}  // namespace

void PurchaseHistoryController::Initialize(const Shared<BaseInitialData>&) {
  HeaderFooterController::Instance()->SetHeaderTextName(Localize("zar利用履歴"));
  HeaderFooterController::Instance()->SetExplainText(Localize("過去3ヶ月間のzarの利用履歴をみることができます。"));
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

void PurchaseHistoryController::OnClickContact() { SceneLoader::Instance()->StartAddScene(SceneName::FAQTop); }

void PurchaseHistoryElementPrefab::SetUI(const Transaction& transaction, bool isTop) {
  const std::optional<DateTime> date = DateTime::TryParse(transaction.mDate);
  const auto type = static_cast<PlayKitCoinLogType>(transaction.getType());
  txtUseDate->SetText(date ? date->ToString("yyyy/MM/dd HH:mm") : transaction.mDate);
  txtUseTitle->SetText(transaction.mReason);
  txtCharge->SetText(ChangeText(transaction.getCharge(), type == PlayKitCoinLogType::Charge));
  txtFree->SetText(ChangeText(transaction.getFree(), type == PlayKitCoinLogType::Free));
  objLineTop->SetActive(isTop);
}

void PurchasePlayKitCoinLog::OnFirstFrame() {
  txtPageNo->SetText("1");
  sequence.GetBalance();
  LoadFirstPage();
}

void PurchasePlayKitCoinLog::LoadFirstPage() {
  objListParent->DestroyChildren();
  sequence.LoadFirstPage();
}

void PurchasePlayKitCoinLog::LoadPrevPage() {
  objListParent->DestroyChildren();
  sequence.LoadPrevPage();
}

void PurchasePlayKitCoinLog::LoadNextPage() {
  objListParent->DestroyChildren();
  sequence.LoadNextPage();
}

void PurchasePlayKitCoinLog::OnClickReload() { purchasePlayKitUnfinishedOrder->OnUnfinishedOrder(); }

void PurchasePlayKitCoinLog::ReloadAfterRestore() {
  PurchasePlayKitCoinLogManager::ResetHistoryCache();
  sequence.GetBalance();
  Reload();
}

void PurchasePlayKitCoinLog::OnQueryBalance(const Shared<Balance>& balance) {
  Debug::LogFormat("Coin(Paid/Free): {0}({1}/{2})", balance->mTotal, balance->mCharge, balance->mFree);
  txtPurchaseNum->SetText(ToText(balance->mCharge));
  txtPresentNum->SetText(ToText(balance->mFree));
}

void PurchasePlayKitCoinLog::OnGetCoinLogFinished(const Shared<TransactionHistory>& history) {
  Debug::Log("OnGetCoinLogFinished");
  const SharedList<Transaction>& transactions = history->mTransactions;
  NextButton->SetActive(!transactions.empty() && history->mHasNext);
  PrevButton->SetActive(!transactions.empty() && sequence.PageNo > 0);
  if (transactions.empty()) return Debug::Log("ログがありません。");
  txtPageNo->SetText(ToText(sequence.PageNo + 1));
  for (const Shared<Transaction>& transaction : transactions) {
    Instantiate<PurchaseHistoryElementPrefab>(ui::View<PurchaseHistoryElementPrefab>(), objListParent)
        ->SetUI(*transaction, transaction == transactions.front());
  }
}

void PurchasePlayKitCoinLog::OnQueryBalanceFailure(const PlayKitErrorModel& errorModel) { GiveUp(errorModel); }

void PurchasePlayKitCoinLog::OnGetCoinLogFailure(const PlayKitErrorModel& errorModel) { GiveUp(errorModel); }

void PurchasePlayKitUnfinishedOrder::OnQueryUnfinishedOrderNothing() {
  GetComponent<PurchasePlayKitCoinLog>()->Reload();
}

void PurchasePlayKitUnfinishedOrder::OnRestoreOrderFinished() {
  UserInventoryManager::Instance()->ReloadGemBalance();
  GetComponent<PurchasePlayKitCoinLog>()->ReloadAfterRestore();
}

void PurchasePlayKitUnfinishedOrder::OnQueryUnfinishedOrderFailure(const PlayKitErrorModel& errorModel) {
  GiveUp(errorModel);
}

void PurchasePlayKitUnfinishedOrder::OnRestoreOrderFailure(const PlayKitErrorModel& errorModel) { GiveUp(errorModel); }

}  // namespace Lumo
