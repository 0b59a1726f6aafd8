// Asks for the player's birth date and registers it with the game library. It brings its own popups.
#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "platform/purchase/purchase_sequences.h"

namespace Lumo {

class AgeBirthPopup;
class AgeConfirmPopup;

class PurchasePlayKitAgeSelector : public Component, public IPurchasePlayKitAgeEventHandler {
 public:
  static constexpr int kAdultAge = 20;
  // In whole years; negative for a birth in the future.
  static int AgeOn(DateTime today, DateTime birth);

  ui::Node Layout();

  // `proceed` runs after a successful registration.
  void OnAgeInfoRequired(const Callback<>& proceed);
  void OnVerifyAge() { sequence.VerifyAge(); }
  void OnAgeRegisterStartClick() { OnVerifyAge(); }
  void OnBackClick();
  void viewBirthdayDialog();

 private:
  void OnBirthdaySubmitClick();
  void OnRegisterAgeFinished() override;
  void OnRegisterAgeFailure(const PlayKitErrorModel& errorModel) override;
  void OnVerifyAgeFinished(const Shared<AgeVerification>& response) override;
  void OnVerifyAgeFailure(const PlayKitErrorModel& errorModel) override;
  void AskAgainAfter(const char* message);

  Ref<AgeConfirmPopup> AgeRangeSelectionDialog;
  Ref<AgeBirthPopup> ageBirthPopup;
  Callback<> onProceed;
  PurchasePlayKitAgeSequence sequence{this};
};

}  // namespace Lumo
