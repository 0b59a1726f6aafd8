/*
 * Fills the two popups with text chosen by cost type and passes their button taps to the
 * controller. Each SetUI takes a finished data struct, so amounts and balances are worked out by
 * the caller and merely formatted here. The controller must be set before a button can be tapped,
 * since the handlers use it without a check.
 */
#include "outgame/gacha/gacha_popups.h"

#include "core/localize/localize_manager.h"
#include "outgame/gacha/gacha_controller.h"
#include "screen/format/format_utility.h"

namespace Lumo {

namespace {

// A free draw names no price, and only a ticket draw reads strItemName. A cost type without a case
// here gives an empty question.
std::string Question(const GachaPopupConfrim::ClassPopupData& data) {
  const std::string price = FormatUtility::ToStringNumber(data.iUseNum);
  switch (data.costType) {
    case CostType::free:
      return Localize("{0}回ガチャを引きます。\nよろしいですか？", data.iDrawNum);
    case CostType::coin:
      return Localize("zarを{0}消費して\n{1}回ガチャを引きます。\nよろしいですか？", price, data.iDrawNum);
    case CostType::onerousCoin:
      return Localize("zar(有償)を{0}消費して\n{1}回ガチャを引きます。\nよろしいですか？", price, data.iDrawNum);
    case CostType::virtualMoney:
      return Localize("魔力を{0}消費して\n{1}回ガチャを引きます。\nよろしいですか？", price, data.iDrawNum);
    case CostType::friendPoint:
      return Localize("フレンドPを{0}消費して\n{1}回ガチャを引きます。\nよろしいですか？", price, data.iDrawNum);
    case CostType::item:
      return Localize("{0}<size=22>×</size>{1}を消費して\n{2}回ガチャを引きます。\nよろしいですか？", data.strItemName,
                      price, data.iDrawNum);
    default:
      return "";
  }
}

// Both kinds of zar lead to the same offer to buy zar, while the ticket text announces that OK
// reloads the screen. Free has no case, since it cannot run short, and gets an empty text.
std::string Shortage(CostType cost) {
  switch (cost) {
    case CostType::coin:
      return Localize("zarが不足しています。\nzarを購入しますか？");
    case CostType::onerousCoin:
      return Localize("zar(有償)が不足しています。\nzarを購入しますか？");
    case CostType::virtualMoney:
      return Localize("魔力が不足しています。");
    case CostType::friendPoint:
      return Localize("フレンドPが不足しています。");
    case CostType::item:
      return Localize("有効期限内のチケットがありません。\n「OK」タップで画面を再読み込みします。");
    default:
      return "";
  }
}

}  // namespace

void GachaPopupConfrim::SetUI(const ClassPopupData& data) {
  textBody->SetText(Question(data));
  objFullCardSlot->SetActive(data.isFullCardSlot);
  // The legal notice button goes with the two zar costs alone.
  objLawButton->SetActive(data.costType == CostType::coin || data.costType == CostType::onerousCoin);
  objBalance->SetActive(data.costType != CostType::free);
  textBeforeNum->SetText(FormatUtility::ToStringNumber(data.iBeforeNum));
  textAfterNum->SetText(FormatUtility::ToStringNumber(data.iAfterNum));
}

void GachaPopupConfrim::OnClickOk() { controller->OnClickGachaOk(); }

void GachaPopupConfrim::OnClickSpecifiedCommercialTransactions() { controller->OnClickLaw(); }

void GachaPopupNotEnoughStuff::SetUI(const ClassPopupData& data) {
  // Kept because OnClickOk hands it to the controller, which is told there which cost fell short.
  costType = data.costType;
  textBody->SetText(Shortage(costType));
  textHaveNum->SetText(ToText(data.iHaveNum));
  textNeedNum->SetText(ToText(data.iNeedNum));
  objCancelButton->SetActive(data.isShowCancelButton);
}

void GachaPopupNotEnoughStuff::OnClickOk() { controller->OnClickNotEnoughOk(costType); }

}  // namespace Lumo
