#include "platform/purchase/purchase_alert.h"

#include "platform/purchase/purchase_popups.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void PurchasePlayKitAlert::OnAlertSetViewer(const Shared<PurchaseAlert>& alert, Callback<> onUpdated,
                                            OnFailure onFailure) {
  purchaseAlert = alert;
  callbackUpdateSuccess = onUpdated;
  callbackUpdateFailure = onFailure;
  objPopupLimitPaymentConfirm->SetUI(ToInt(alert->ThresholdAmount), false);
  objPopupLimitPaymentConfirm->Open("つかい過ぎ確認");
}

void PurchasePlayKitAlert::OnClickPuchaseAlertExec() {
  sequence.UpdatePurchaseAlertSetting(!objPopupLimitPaymentConfirm->checkOn->IsOn(), purchaseAlert->ThresholdAmount);
}

void PurchasePlayKitAlert::UpdatePuchaseAlertExec(const Shared<PurchaseAlertSetting>& setting, bool isOn,
                                                  Callback<> onUpdated, OnFailure onFailure) {
  callbackUpdateSuccess = onUpdated;
  callbackUpdateFailure = onFailure;
  sequence.UpdatePurchaseAlertSetting(isOn, setting->ThresholdAmount);
}

void PurchasePlayKitAlert::GetPurchaseAlertSetting(Payment::OnRecord<PurchaseAlertSetting> onSetting,
                                                   OnFailure onFailure) {
  callbackQuerySuccess = onSetting;
  callbackQueryFailure = onFailure;
  sequence.GetPurchaseAlertSetting();
}

void PurchasePlayKitAlert::OnQueryPurchaseAlertSettingFailure(const PlayKitErrorModel& errorModel) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  callbackQueryFailure(errorModel);
}

void PurchasePlayKitAlert::OnUpdatePurchaseAlertSettingFailure(const PlayKitErrorModel& errorModel) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  callbackUpdateFailure(errorModel);
}

}  // namespace Lumo
