#include "platform/purchase/age_selector.h"

#include "base/strings.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "engine/ui/ui_text_field.h"
#include "platform/purchase/purchase_popups.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

constexpr const char* FAILED_REGIST_AGE = "年齢登録に失敗しました。";
constexpr const char* FAILED_VERIFY_AGE = "年齢確認に失敗しました。";

std::optional<DateTime> ChosenDate(const AgeBirthPopup& popup) {
  const auto chosen = [](const Ref<UiDropDown>& list) { return str::TryParseInt(list->caption->Text()).value_or(0); };
  return DateTime::TryParse(
      Format("{0}-{1:D2}-{2:D2}", chosen(popup.yearDropdown), chosen(popup.monthDropdown), chosen(popup.dayDropdown)));
}

}  // namespace

int PurchasePlayKitAgeSelector::AgeOn(DateTime today, DateTime birth) {
  const bool beforeBirthday = std::pair(today.Month(), today.Day()) < std::pair(birth.Month(), birth.Day());
  return today.Year() - birth.Year() - (beforeBirthday ? 1 : 0);
}

void PurchasePlayKitAgeSelector::OnAgeInfoRequired(const Callback<>& proceed) {
  onProceed = proceed;
  viewBirthdayDialog();
}

void PurchasePlayKitAgeSelector::viewBirthdayDialog() {
  ageBirthPopup->textError->SetText("");
  ageBirthPopup->Open("生年登録");
}

void PurchasePlayKitAgeSelector::OnBackClick() { AgeRangeSelectionDialog->Open("登録年齢確認"); }

void PurchasePlayKitAgeSelector::OnBirthdaySubmitClick() {
  const std::optional<DateTime> birth = ChosenDate(*ageBirthPopup);
  // A day still to come is no birth date: it would register a minor whose age is below zero.
  if (!birth || *birth > DateTime::Now()) return ageBirthPopup->textError->SetText(Localize("生年月日エラー"));
  ageBirthPopup->ClosePopup();
  sequence.RegisterAge(AgeOn(DateTime::Now(), *birth) < kAdultAge, birth->ToString("yyyy-MM-dd"));
}

void PurchasePlayKitAgeSelector::OnRegisterAgeFinished() {
  Debug::Log("OnRegisterAgeFinished");
  onProceed();
}

void PurchasePlayKitAgeSelector::OnVerifyAgeFinished(const Shared<AgeVerification>& response) {
  constexpr std::array ranges = {"15際以下", "16 ~ 19", "成人"};
  const int group = response->mAgeGroup;
  if (group == AgeVerification::AGE_GROUP_UNSUBMITTED) {
    AgeRangeSelectionDialog->SetUI(Localize("年齢が登録されていません。"));
    return OnBackClick();
  }
  if (group >= 1 && group <= std::ssize(ranges))
    AgeRangeSelectionDialog->AgeRangeText->SetText(Localize(ranges.at(group - 1)));
  AgeRangeSelectionDialog->AgeBirthdayText->SetText(response->mBirthday);
}

void PurchasePlayKitAgeSelector::OnRegisterAgeFailure(const PlayKitErrorModel& errorModel) {
  LogPurchaseFailure("OnRegisterAgeFailure", errorModel);
  AskAgainAfter(FAILED_REGIST_AGE);
}

void PurchasePlayKitAgeSelector::OnVerifyAgeFailure(const PlayKitErrorModel& errorModel) {
  LogPurchaseFailure("OnVerifyAgeFailure", errorModel);
  AskAgainAfter(FAILED_VERIFY_AGE);
}

void PurchasePlayKitAgeSelector::AskAgainAfter(const char* message) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize(message), Localize("エラー"),
                                        Method(this, &PurchasePlayKitAgeSelector::viewBirthdayDialog));
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

}  // namespace Lumo
