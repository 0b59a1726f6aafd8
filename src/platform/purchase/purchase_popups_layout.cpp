#include "engine/ui/ui_text_field.h"
#include "platform/purchase/age_selector.h"
#include "platform/purchase/product_controller.h"
#include "platform/purchase/purchase_alert.h"
#include "platform/purchase/purchase_popups.h"
#include "screen/widgets.h"

namespace Lumo {
namespace {

using namespace ui;

std::vector<Node> CancelOr(Node accept) { return {CloseButton("キャンセル"), accept}; }

// A component without a look, whose popups wait out of sight until they are first opened.
Node Holding(std::vector<Node> popups) { return Stack({Stack(std::move(popups)).Named("Popups").Hidden()}).Size(0, 0); }

}  // namespace

Node PurchasePlayKitProductController::Layout() {
  using Self = PurchasePlayKitProductController;
  return Holding(
             {
                 View<PaymentErrorPopup>().As(objPopupPaymentError),
                 PopupAcceptedBy<ParentConfirmPopup>(Method(this, &Self::OnClickPurchaseParentAgreed))
                     .As(objPopupParentConfirm),
                 PopupAcceptedBy<BuyConfirmPopup>(Method(this, &Self::OnClickPuchaseBuyConfirm)).As(objPopupBuyConfirm),
                 PopupAcceptedBy<BuyDetailConfirmPopup>(Method(this, &Self::OnClickPuchaseBuyConfirm))
                     .As(objPopupBuyDetailConfirm),
                 PopupAcceptedBy<PaymentConfirmPopup>(Method(this, &Self::OnPurchaseConfirm))
                     .As(objPopupPaymentConfirm),
             })
      .Add({View<PurchasePlayKitAgeSelector>().As(ageController),
            View<PurchasePlayKitAlert>().As(purchasePlayKitAlert)});
}

Node PurchasePlayKitAgeSelector::Layout() {
  using Self = PurchasePlayKitAgeSelector;
  return Holding({
      PopupAcceptedBy<AgeConfirmPopup>(Method(this, &Self::viewBirthdayDialog)).As(AgeRangeSelectionDialog),
      PopupAcceptedBy<AgeBirthPopup>(Method(this, &Self::OnBirthdaySubmitClick)).As(ageBirthPopup),
  });
}

Node PurchasePlayKitAlert::Layout() {
  return Holding({PopupAcceptedBy<LimitPaymentPopup>(Method(this, &PurchasePlayKitAlert::OnClickPuchaseAlertExec))
                      .As(objPopupLimitPaymentConfirm)});
}

Node PaymentConfirmPopup::Layout() {
  return PopupBody(720, 0,
                   Column({Row({Image().As(imageProduct).Size(128, 128), Message().As(payContentText).Grow()}).Gap(20),
                           Stat("価格", Number().As(paymentText)),
                           Hint("※サンプルのストアです。実際のお支払いは発生しません。").Align(Anchor::Center)})
                       .Gap(14),
                   CancelOr(Closing(PrimaryButton("購入する").As(okButton))));
}

Node PaymentErrorPopup::Layout() {
  return PopupBody(
      760, 0,
      Column({Message("今月の購入金額が上限を超えるため、購入できません。"),
              Stat("16歳未満", Number("1か月 ¥5,000まで")), Stat("16歳以上〜20歳未満", Number("1か月 ¥20,000まで")),
              Message().As(entryText).TextColor(Palette::Gold)})
          .Gap(12),
      {CloseButton()});
}

Node LimitPaymentPopup::Layout() {
  textOn = Palette::Gold;
  textOff = Palette::Text;
  return PopupBody(720, 0,
                   Column({Message().As(contentText), Row({CheckBox("次回から確認しない")
                                                               .As(checkOn)
                                                               .As(labelText)
                                                               .OnToggle(this, &LimitPaymentPopup::OnChangeValue)})
                                                          .Align(Anchor::Center)})
                       .Gap(20),
                   CancelOr(Closing(PrimaryButton("続ける").As(okButton))));
}

Node ParentConfirmPopup::Layout() {
  return PopupBody(760, 0,
                   Message("未成年の方が購入するには、親権者の同意が必要です。\n親権者の方の同意をもらいましたか？"),
                   CancelOr(PrimaryButton("同意をもらった").As(okButton)));
}

Node BuyConfirmPopup::Layout() {
  return PopupBody(860, 0,
                   Well(Paragraph("・パスの特典は、有効期間中にログインした日に受け取れます。\n"
                                  "・ログインしなかった日の特典は受け取れません。\n"
                                  "・パスは自動では更新されません。")),
                   CancelOr(Closing(PrimaryButton("確認した").As(okButton))));
}

Node BuyDetailConfirmPopup::Layout() {
  return PopupBody(860, 380, Well(Scroll(Paragraph().As(textBuyDetail))),
                   CancelOr(Closing(PrimaryButton("確認した").As(okButton))));
}

Node AgeConfirmPopup::Layout() {
  return PopupBody(680, 0,
                   Column({Message().As(AgeText), Stat("年齢区分", Number("-").As(AgeRangeText)),
                           Stat("生年月日", Number("-").As(AgeBirthdayText))})
                       .Gap(12),
                   {CloseButton(), Closing(PrimaryButton("登録する").As(okButton))});
}

Node AgeBirthPopup::Layout() {
  return PopupBody(
      780, 0,
      Column({Message("年齢によって、1か月に購入できる金額が決まります。\n生年月日を正しく登録してください。"),
              Row({DropDown().Named("Year").As(yearDropdown).Width(180), Label("年"),
                   DropDown().Named("Month").As(monthDropdown).Width(130), Label("月"),
                   DropDown().Named("Day").As(dayDropdown).Width(130), Label("日")})
                  .Align(Anchor::Center)
                  .Gap(12),
              Label().As(textError).TextColor(Palette::Red).Align(Anchor::Center).Height(32)})
          .Gap(16),
      CancelOr(PrimaryButton("登録する").As(okButton)));
}

}  // namespace Lumo
