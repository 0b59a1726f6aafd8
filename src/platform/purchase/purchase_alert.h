// An adult's monthly spending alert: its confirmation during a purchase, and its switch on the options screen.
// An answer goes to the callbacks of the latest request. It brings its own popup.
#pragma once

#include "engine/scene/component.h"
#include "platform/purchase/purchase_sequences.h"

namespace Lumo {

class LimitPaymentPopup;

class PurchasePlayKitAlert : public Component, public IPurchasePlayKitAlertEventHandler {
 public:
  using OnFailure = Callback<void(const PlayKitErrorModel&)>;

  ui::Node Layout();

  // `onUpdated` runs once the player has confirmed and the setting has been written.
  void OnAlertSetViewer(const Shared<PurchaseAlert>& alert, Callback<> onUpdated, OnFailure onFailure = nullptr);
  void UpdatePuchaseAlertExec(const Shared<PurchaseAlertSetting>& setting, bool isOn, Callback<> onUpdated,
                              OnFailure onFailure);
  void GetPurchaseAlertSetting(Payment::OnRecord<PurchaseAlertSetting> onSetting, OnFailure onFailure);

 private:
  void OnClickPuchaseAlertExec();
  void OnQueryPurchaseAlertSetting(const Shared<PurchaseAlertSetting>& setting) override {
    callbackQuerySuccess(setting);
  }
  void OnQueryPurchaseAlertSettingFailure(const PlayKitErrorModel& errorModel) override;
  void OnUpdatePurchaseAlertSetting() override { callbackUpdateSuccess(); }
  void OnUpdatePurchaseAlertSettingFailure(const PlayKitErrorModel& errorModel) override;

  Ref<LimitPaymentPopup> objPopupLimitPaymentConfirm;
  PurchasePlayKitAlertSequence sequence{this};
  Shared<PurchaseAlert> purchaseAlert;
  Callback<> callbackUpdateSuccess;
  OnFailure callbackUpdateFailure;
  Payment::OnRecord<PurchaseAlertSetting> callbackQuerySuccess;
  OnFailure callbackQueryFailure;
};

}  // namespace Lumo
