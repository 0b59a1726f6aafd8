#include "platform/purchase/purchase_popups.h"

#include <algorithm>

#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "engine/ui/ui_text_field.h"
#include "platform/playkit/payment_records.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"

namespace Lumo {
namespace {

constexpr int kOldestYear = 1942;
// The year the form opens on: a birth year that many players have near them, rather than this year, which no one
// old enough to buy was born in.
constexpr int kFirstShownYear = 2000;

std::vector<std::string> Numbers(int first, int count, int step = 1) {
  std::vector<std::string> numbers;
  for (int index = 0; index < count; ++index) numbers.push_back(ToText(first + index * step));
  return numbers;
}

const char* AgeGroupLabel(int ageGroup) {
  switch (ageGroup) {
    case AgeVerification::AGE_GROUP_MINOR_JUNIOR:
      return "16歳未満";
    case AgeVerification::AGE_GROUP_MINOR_SENIOR:
      return "16歳以上〜20歳未満";
    case AgeVerification::AGE_GROUP_ADULT:
      return "20歳以上";
    default:
      return "未登録";
  }
}

}  // namespace

void PurchasePopup::Open(const std::string& title) const {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, Object(), Localize(title));
}

void PurchasePopup::ClosePopup() const { GetComponent<PopupInner>()->ClosePopup(); }

void PaymentConfirmPopup::SetUI(const PaymentConfirmData& data) {
  payContentText->SetText(Localize("{0}　\n上記を購入しますか？", data.itemName));
  paymentText->SetText(Localize("{0:#,0}", data.payment));
  ShowPicture(imageProduct, CommonConst::GetThumbnailSpecialImagePath(data.strIconPath));
}

void PaymentErrorPopup::SetUI(int entryType) {
  entryText->SetText(Localize("【{0}】で登録済みです。", Localize(AgeGroupLabel(entryType))));
}

void LimitPaymentPopup::SetUI(int payMoney, bool isOn) {
  init = false;
  contentText->SetText(
      Localize("このアイテムを購入すると今月の課金額が\n¥{0:#,0}を超えます。\nこのまま購入を続けますか？", payMoney));
  checkOn->SetOnSilently(isOn);
  OnChangeValue();
  init = true;
}

void LimitPaymentPopup::OnChangeValue() {
  if (init) GetComponent<PopupInner>()->PlayConformSE();
  labelText->color = checkOn->IsOn() ? textOn : textOff;
}

void AgeBirthPopup::OnCreate() {
  nowYear = DateTime::Now().Year();
  // No one registers a birth in a year to come: the list starts at this year.
  yearDropdown->SetOptions(Numbers(nowYear, nowYear + 1 - kOldestYear, -1));
  monthDropdown->SetOptions(Numbers(1, 12));
  yearDropdown->onValueChanged.Add(Method(this, &AgeBirthPopup::ChangeYear));
  monthDropdown->onValueChanged.Add(Method(this, &AgeBirthPopup::SetDayList));
  const int shown = std::clamp(nowYear - kFirstShownYear, 0, nowYear - kOldestYear);
  yearDropdown->SetValue(shown);
  ChangeYear(shown);
  SetDayList(0);
}

void AgeBirthPopup::ChangeYear(int index) { IsLeap = DateTime::DaysInMonth(nowYear - index, 2) == 29; }

void AgeBirthPopup::SetDayList(int monthIndex) {
  constexpr int kLeapYear = 2000, kCommonYear = 2001;
  dayDropdown->SetOptions(Numbers(1, DateTime::DaysInMonth(IsLeap ? kLeapYear : kCommonYear, monthIndex + 1)));
}

}  // namespace Lumo
