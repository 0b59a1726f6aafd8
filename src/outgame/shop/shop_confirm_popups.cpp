/*
 * Fills the two confirmation popups and keeps the exchange popup in step with the chosen count.
 * The slider holds that count: the buttons only move it, and OnChangeSlider corrects it where the
 * card box sets a limit and redraws all that depends on it. Prices, gifts and remaining funds are
 * worked out from the count each time, not stored. OnClickOk passes the count to onConfirm and
 * closes the popup. The popup for using an item has no count and shows the figures it is given.
 */
#include "outgame/shop/shop_confirm_popups.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/entity/reward/reward_name.h"
#include "data/master/card_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/ui/controls.h"
#include "outgame/shop/shop_gift.h"
#include "outgame/shop/shop_list_view.h"
#include "screen/format/format_utility.h"
#include "screen/item/item_icon_data.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"
#include "screen/widget/button_ext.h"

namespace Lumo {

using FormatUtility::ToStringNumber;

namespace {

// Counts owned cards of the whole series, not just of this id. If the series has ids 11 and 12 and
// the player owns an 11 and a 12 at level 0 and a 12 at level 1, the result is 2.
int UnevolvedCopiesOf(int cardMstId) {
  const int serial = RewardCardSerial(PresentType::card, cardMstId);
  const auto series = seq::Select(CardMstModelRepository::Instance()->GetListBySerial(serial),
                                  [](const auto& card) { return card->cardMstId; });
  return seq::Count(CardDataModelRepository::Instance()->allRecordList(), [&](const auto& card) {
    return card->evolutionLevel == 0 && seq::Contains(series, card->cardMstId);
  });
}

// No value for other kinds of gift, which makes ShowCounts hide the line for the owned number.
std::optional<int> OwnedGifts(const ClassShopData& row) {
  const auto kind = FindPresentType(row.strPresentType);
  if (kind == PresentType::card) return UnevolvedCopiesOf(row.iPresentObjectId);
  if (kind == PresentType::item) return ItemDataModelRepository::Instance()->GetNumByItemMstId(row.iPresentObjectId);
  if (kind == PresentType::virtualMoney) return UserDataModelRepository::Instance()->GetUserData()->virtualMoney;
  return std::nullopt;
}

// Negative while the card box is overfull.
int CardRoom() {
  return UserInventoryManager::Instance()->NumMaxCardSlot() - UserInventoryManager::Instance()->NumUsedCardSlot();
}

// Changes the look and does not itself block a tap; RaiseTo checks the limits again and can answer
// with a message.
void Mask(const Ref<SceneObject>& button, bool isMasked) {
  button->GetComponentInChildren<UiImage>(true)->color = isMasked ? Color{0.6f, 0.6f, 0.6f, 1} : Color::White();
  button->GetComponent<ButtonExt>()->SetActiveMaterial(!isMasked);
}

}  // namespace

void ShopChangeView::SetUI(const std::optional<ShopChange>& change) {
  SetActive(change.has_value());
  if (!change) return;
  textName->SetText(change->name);
  textBefore->SetText(ToStringNumber(change->before));
  textAfter->SetText(ToStringNumber(change->after));
  // A negative result stands out, for example funds that do not cover the price.
  textAfter->color = change->after < 0 ? ViewEntity::colorNgValue : ViewEntity::colorBaseValue;
}

void ShopExchangeConfirmPopup::SetUI(const ClassShopConfirmViewData& data) {
  // Has to come first, because Offer and BuyText read from it.
  _viewData = data;
  isCard = HasGiftOfType(Offer().iShopMstId, PresentType::card);
  isItem = HasGiftOfType(Offer().iShopMstId, PresentType::item);
  ownedGifts = OwnedGifts(Offer());
  icon->Show(Offer());
  termButton->SetActive(!Offer().strGiftImg.empty());
  btnPurchase->SetUI(Offer().strCostItemImg, "", true, BuyText());
  objNum->icon->SetActive(true);
  ShowPicture(objNum->icon, Offer().strCostItemImg);
  objMultiBuy->SetActive(data.isMultiBuy);
  textLimitNum->SetText(Localize("※1回で最大{0}個まで{1}できます。", CommonConst::SHOP_MULTI_BUY_MAX_CNT, BuyText()));
  sldBuyGauge->SetValueSilently(1);
  // An enabled count of 0 would put the upper end below the lower one, so the range is at least 1
  // to 1.
  sldBuyGauge->SetRange(1, static_cast<float>(std::max(data.iEnableBuyCount, 1)));
  // The value was set silently, so the texts and buttons are drawn by this call.
  OnChangeSlider();
}

std::string ShopExchangeConfirmPopup::BuyText() const { return CommonConst::GetBuyText(Offer().isExchange); }

std::string ShopExchangeConfirmPopup::PayingName() const {
  return Offer().isUseful ? CommonConst::PURCHASE_ITEM_NAME : ItemName(Offer().iCostItemMstId);
}

// Cuts off the slider's fraction and gives at least 1, so no exchange of 0 can be shown or
// confirmed.
int ShopExchangeConfirmPopup::Count() const { return std::max(static_cast<int>(sldBuyGauge->Value()), 1); }

// A count that is too high is lowered by one and checked again. With room for 4 cards and 2 cards
// per exchange, 3 is allowed because the first two fill the box exactly, while 4 goes back to 3. A
// count of 1 is accepted even without room, which ends the descent.
void ShopExchangeConfirmPopup::OnChangeSlider() {
  const int count = Count();
  // Only the last exchange may overflow the card box.
  if (isCard && count > 1 && Gifts(count - 1) > CardRoom()) return sldBuyGauge->SetValue(static_cast<float>(count - 1));
  const bool isAtMost = count >= _viewData.iEnableBuyCount || (isCard && Gifts(count) > CardRoom());
  textBuyGauge->SetText(ToText(count));
  // Reaching the maximum exactly already shows the message.
  objOverMessage->SetActive(isItem && OwnedItemCount(Offer().iPresentObjectId) + Gifts(count) >= CommonConst::ITEM_MAX);
  Mask(btnMinus, count == 1);
  Mask(btnPlus, isAtMost);
  Mask(btnMax, isAtMost);
  ShowQuestion();
  ShowCounts();
}

void ShopExchangeConfirmPopup::ShowQuestion() {
  textMessage->SetActive(_viewData.isMultiBuy && !Offer().isUseful);
  textMessage->SetText(Offer().isPackage ? Offer().strName
                                         : Format("{0}×{1}", Offer().strName, ToStringNumber(Offer().iNum)));
  if (!_viewData.isMultiBuy) {
    textItem->SetText(_viewData.strMessage);
  } else if (Offer().isUseful) {
    textItem->SetText(Localize("{0}x{1}を消費して所持枠を追加(+{2})しますか？", PayingName(), Price(),
                               Count() * ShopRows::kCardsPerExtension));
  } else {
    textItem->SetText(Localize("{0}×{1}で{2}個{3}しますか？", PayingName(), ToStringNumber(Price()),
                               ToStringNumber(Count()), BuyText()));
  }
}

// With funds of 500 and a cost of 120, a count of 4 leaves 20, while 5 leaves -100 and the
// purchase button is set to not buyable.
void ShopExchangeConfirmPopup::ShowCounts() {
  std::optional<ShopChange> gifts, funds, effect = _viewData.effect;
  if (ownedGifts) gifts = {Localize("所持数"), *ownedGifts, *ownedGifts + Gifts(Count())};
  if (const auto before = _viewData.iBeforeItemNum) funds = {PayingName(), *before, *before - Price()};
  // Only a multiple purchase recalculates the effect; a single one keeps the figure the caller
  // supplied.
  if (effect && _viewData.isMultiBuy) effect->after = effect->before + Count() * ShopRows::kCardsPerExtension;
  objHaveNum->SetUI(gifts);
  objNum->SetUI(funds);
  objEffect->SetUI(effect);
  btnPurchase->SetCostCount(ToText(Price()));
  // Without a funds line there is nothing to compare, so the button stays available.
  btnPurchase->SetCanBuy(!funds || funds->after >= 0);
}

// At a count of 1 this asks for 0, which Count still reads as 1.
void ShopExchangeConfirmPopup::OnClickButtonMinus() { sldBuyGauge->SetValue(static_cast<float>(Count() - 1)); }

void ShopExchangeConfirmPopup::RaiseTo(int wanted) {
  AlertMessageManager& toasts = *AlertMessageManager::Instance();
  if (Count() >= _viewData.iEnableBuyCount)
    return toasts.Show(Localize(ShopUIMessage::EXCHANGE_LIMIT_BY_PURCHASE_NUM, BuyText()));
  // A package has no gift count of its own, so the card box does not limit it.
  if (isCard && Offer().iNum > 0) {
    // The gifts of one exchange are added because the last one may overflow. Room for 4 and 2
    // cards each give 6, and so at most 3 exchanges, the same limit as in OnChangeSlider.
    const int64_t room = CardRoom() + Gifts(1);
    if (Gifts(Count()) >= room) toasts.Show(Localize(ShopUIMessage::EXCHANGE_LIMIT_BY_POSSESSION, BuyText()));
    // The check for a positive iNum above also keeps this from dividing by zero.
    wanted = static_cast<int>(std::min<int64_t>(wanted, room / Offer().iNum));
  }
  sldBuyGauge->SetValue(static_cast<float>(wanted));
}

// For a useful offer the stones are read at the moment of the tap; otherwise the amount given to
// SetUI counts, and a missing one is 0. A shortage in a multiple purchase leaves the popup open
// and onConfirm uncalled.
void ShopExchangeConfirmPopup::OnClickOk() {
  const int funds =
      Offer().isUseful ? UserInventoryManager::Instance()->NumPremiumStone() : _viewData.iBeforeItemNum.value_or(0);
  if (_viewData.isMultiBuy && funds < Price())
    return AlertMessageManager::Instance()->Show(Localize("{0}が不足しています。", PayingName()));
  onConfirm(Count());
  GetComponent<PopupInner>()->ClosePopup();
}

void ShopUseItemConfirmPopup::SetUI(const ClassShopConfirmViewData& data) {
  icon->ShowReward(
      ItemIconData::Of(EnumName(PresentType::item), data.iPresentObjectId, static_cast<int>(data.item.before)));
  textMessage->SetText(data.strMessage);
  objNum->SetUI(data.item);
  objEffect->SetUI(data.effect);
}

}  // namespace Lumo
