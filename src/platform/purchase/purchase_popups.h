// The contents of the popups that a purchase leads through. Whoever places one gives its accepting button its meaning.
#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiDropDown;

class PurchasePopup : public Component {
 public:
  Ref<UiButton> okButton;

  void Open(const std::string& title) const;
  void ClosePopup() const;
};

template <class Popup>
ui::Node PopupAcceptedBy(Callback<> onAccept) {
  return ui::View<Popup>().template Set<Popup>([onAccept](Popup& popup) { popup.okButton->onClick.Add(onAccept); });
}

struct PaymentConfirmData {
  std::string payment;  // the price as the store has formatted it
  std::string itemName;
  int itemNum = 0;
  std::string strIconPath;  // the product's thumbnail name
  std::string itemDetail;
};

class PaymentConfirmPopup : public PurchasePopup {
 public:
  ui::Node Layout();
  void SetUI(const PaymentConfirmData& data);

 private:
  Ref<UiText> payContentText;
  Ref<UiText> paymentText;
  Ref<UiImage> imageProduct;
};

// A minor's monthly limit is reached.
class PaymentErrorPopup : public PurchasePopup {
 public:
  ui::Node Layout();
  void SetUI(int entryType);  // the registered age group

 private:
  Ref<UiText> entryText;
};

// An adult's monthly alert.
class LimitPaymentPopup : public PurchasePopup {
 public:
  Ref<UiToggle> checkOn;  // ticked: do not ask again

  ui::Node Layout();
  void SetUI(int payMoney, bool isOn);

 private:
  void OnChangeValue();

  Ref<UiText> contentText;
  Ref<UiText> labelText;
  Color textOn;
  Color textOff;
  bool init = false;
};

class ParentConfirmPopup : public PurchasePopup {
 public:
  ui::Node Layout();
};

// What to know before buying a pass.
class BuyConfirmPopup : public PurchasePopup {
 public:
  ui::Node Layout();
};

// What to know before buying an item pack.
class BuyDetailConfirmPopup : public PurchasePopup {
 public:
  ui::Node Layout();
  void SetUI(const std::string& purchaseBeforeText) { textBuyDetail->SetText(purchaseBeforeText); }

 private:
  Ref<UiText> textBuyDetail;
};

class AgeConfirmPopup : public PurchasePopup {
 public:
  Ref<UiText> AgeRangeText;
  Ref<UiText> AgeBirthdayText;

  ui::Node Layout();
  void SetUI(const std::string& text) { AgeText->SetText(text); }

 private:
  Ref<UiText> AgeText;
};

class AgeBirthPopup : public PurchasePopup {
 public:
  Ref<UiDropDown> yearDropdown;
  Ref<UiDropDown> monthDropdown;
  Ref<UiDropDown> dayDropdown;
  Ref<UiText> textError;

  ui::Node Layout();

 protected:
  void OnCreate() override;

 private:
  // A change of year leaves the days as they are until the month changes.
  void ChangeYear(int index);
  void SetDayList(int monthIndex);

  int nowYear = 0;
  bool IsLeap = false;
};

}  // namespace Lumo
