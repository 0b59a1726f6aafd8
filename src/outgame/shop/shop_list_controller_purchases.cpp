/*
 * Carries a tap on a row through to a finished purchase. OnClickExchangeItem remembers the row and
 * picks a path by its kind: store products go to the purchase layer, and the rest go to an Offer
 * method that checks the conditions and opens a confirm popup. The popup's handler sends the
 * request, and the answer ends in OnExchanged or OnRecovered. The steps share selectedRow, which
 * the later ones read again when the player or the server has answered.
 */
#include "outgame/shop/shop_list_controller.h"

#include "api/endpoints/pvp_api.h"
#include "api/endpoints/shop_api.h"
#include "api/endpoints/user_api.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/shop/shop_gift.h"
#include "platform/playkit/payment_records.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "screen/format/format_utility.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

using enum EnumUseFulType;
using Point = RecoverTimeCalc::Point;
using QuestScreen::Toast;

// One kind of points, with its texts already localised: the popups when it is full, and the questions for paying
// with a recovery item or with stones.
struct ShopListController::Recovery {
  Point point;
  std::string name;
  // Serves both as the mark at which the points count as full and as the amount that a recovery
  // adds.
  int maximum;
  std::string fullText;
  std::string fullTitle;
  std::string itemQuestion;
  std::string stoneQuestion;
};

namespace {

constexpr const char* kStones = CommonConst::PURCHASE_ITEM_NAME;

// Gives a reference to the repository's own record, so callers read what they need at once and
// don't keep it.
const UserDataRecord& User() { return *UserDataModelRepository::Instance()->GetUserData(); }

// The callback runs when the popup is closed; without one, closing does nothing more.
void Tell(const std::string& text, const std::string& title, Callback<> onClose = nullptr) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, text, title, std::move(onClose));
}

// Empty when the product can be ordered.
std::string WhyNotOrder(const ClassShopData& row) {
  // The mask has a different meaning for each kind of product: on a pass it says that one is still
  // running, on an item pack that no more can be bought.
  if (row.isSpecial && row.isBuyButtonMask) return "現在購入中です。期間終了5日前から継続購入することができます。";
  // Stones and a pass without a mask stop here with no obstacle. The deadline further down
  // concerns item packs alone.
  if (!row.isItemPack) return "";
  // A masked pack is either at its upper limit or already bought, and its gift picture tells
  // which.
  if (row.isBuyButtonMask)
    return row.strGiftImg == ShopCommonConst::THUMBNAIL_STOCK_EXT_MAX
               ? "このアイテムはこれ以上購入することができません。"
               : "既に購入済みになります。";
  return row.isLimitTime && !FormatUtility::IsActiveTime(row.dateLimitTime)
             ? "購入期限が過ぎてしまっているため、購入できません。"
             : "";
}

// The lowest of the general cap, what the funds pay for and what the row has left. Funds of 25 at
// a price of 4 pay for 25 / 4 = 6, and a remaining count of 3 brings that down to 3.
int MostExchanges(const ClassShopData& row, int funds) {
  int most = CommonConst::SHOP_MULTI_BUY_MAX_CNT;
  // A price of 0 has to skip the division, and then sets no limit of its own.
  if (row.iCostNum > 0) most = std::min(most, funds / row.iCostNum);
  return row.isLimitCount ? std::min(most, row.RemainingCount()) : most;
}

// The recoveries and the card box may be paid for with stones; the store's products are paid for with money.
bool PaysWithStones(EnumUseFulType kind) { return kind != StoreProduct && kind != DirectOrder; }

// The names are filled in here, and OnRecovered localises the finished sentence. The default is
// for the card box, since store products go to the purchase layer and open no confirm popup here.
std::string DoneMessage(EnumUseFulType kind) {
  switch (kind) {
    case RecoveryAp:
      return Format("{0}を全回復しました。", CommonConst::AP_NAME);
    case RecoveryBp:
      return "討伐ポイントを満タンにしました。";
    case RecoveryCp:
      return Format("{0}を全回復しました。", CommonConst::CP_NAME);
    case RecoveryEp:
      return "EPを全回復しました。";
    default:
      return "所持枠を追加しました。";
  }
}

}  // namespace

std::string ShopListController::BuyText() const { return CommonConst::GetBuyText(IsExchange()); }

// Reads the item and the price from selectedRow, so the row must be set first. Both questions are
// prepared, and OfferRecovery picks one by what the player owns.
ShopListController::Recovery ShopListController::RecoveryOf(EnumUseFulType kind) const {
  const std::string item = ItemName(selectedRow->iUsefulCostItemId);
  const int price = selectedRow->iCostNum;
  switch (kind) {
    case RecoveryAp: {
      const std::string name = CommonConst::AP_NAME;
      // The maximum for AP grows with the player's level, while those for CP and EP are constants.
      const int maximum = UserLevelMstModelRepository::Instance()->GetByLevel(User().level)->ap;
      return {Point::Ap,
              name,
              maximum,
              Localize(name + "が満タンなので購入できません。"),
              Localize(name + "が満タンです"),
              Localize("{0}×1を消費して{1}を全回復({2})しますか？", item, name, maximum),
              Localize("{0}x{1}を消費して{2}を全回復({3})しますか？", kStones, price, name, maximum)};
    }
    case RecoveryCp: {
      const std::string name = CommonConst::CP_NAME;
      const int maximum = CommonConst::CP_MAX;
      return {Point::Cp,
              name,
              maximum,
              Localize(name + "が満タンなので購入できません。"),
              Localize(name + "が満タンです"),
              Localize("{0}×1を消費して\n{1}を全回復({2})しますか？", item, name, maximum),
              Localize("{0}x{1}を消費して\n{2}を全回復({3})しますか？", kStones, price, name, maximum)};
    }
    // Stands for EP. BP never gets here, because OfferBpRecovery has to ask about the arena first.
    default: {
      const int maximum = CommonConst::EP_MAX;
      return {Point::Ep,
              CommonConst::EP_NAME,
              maximum,
              Localize("EPが満タンなので購入できません。"),
              Localize("EPが満タンです"),
              Localize("{0}×1を消費してEPを全回復({1})しますか？", item, maximum),
              Localize("{0}x{1}を消費してEPを全回復({2})しますか？", kStones, price, maximum)};
    }
  }
}

void ShopListController::OnClickExchangeItem(const Shared<ClassShopData>& row) {
  // Set before anything else, since the offers and the popup handlers below read the row from
  // here.
  selectedRow = row;
  if (!row->isUseful) return OfferExchange(*row);
  // Stones that no query has brought are asked for before a shortage is judged or the stones are shown.
  UserInventoryManager& inventory = *UserInventoryManager::Instance();
  // When the balance arrives, the same tap is played again from the top with the row held by the
  // lambda. HasGemBalance is then expected to be true, so the second pass goes on to the switch.
  if (PaysWithStones(row->iUsefulType) && !inventory.HasGemBalance())
    return inventory.WithGemBalance(Guard([this, row] { OnClickExchangeItem(row); }));
  switch (row->iUsefulType) {
    case StoreProduct:
      return OrderProduct(*row);
    // Goes to the purchase layer without the checks of WhyNotOrder, which belong to StoreProduct
    // rows.
    case DirectOrder:
      return purchasePlayKitProductController->OnClickProduct(row->product);
    case RecoveryAp:
    case RecoveryCp:
    case RecoveryEp:
      return OfferRecovery(RecoveryOf(row->iUsefulType));
    case RecoveryBp:
      return OfferBpRecovery();
    case OverCardExt:
      return OfferCardBox();
  }
}

void ShopListController::OrderProduct(const ClassShopData& row) {
  const std::string obstacle = WhyNotOrder(row);
  // The text from WhyNotOrder is not localised yet, so that happens here.
  obstacle.empty() ? purchasePlayKitProductController->OnClickProduct(row.product) : Toast(Localize(obstacle));
}

void ShopListController::OfferExchange(const ClassShopData& row) {
  // The checks run from the row to the player: period, stock, funds, then room for cards. The
  // first one that fails is the one the player hears about.
  if (!FormatUtility::IsActiveTime(row.dateLimitTime)) return Toast(Localize("購入可能期間外となりました。"));
  if (row.isSoldOut)
    return Toast(Localize(IsExchange() ? "交換上限に達したため、これ以上交換できません。"
                                       : "購入上限に達したため、これ以上購入できません。"));
  // Counts only what can be spent now, so an item outside its period pays for nothing even if the
  // player still holds some.
  const int funds = UsableItemCount(row.iCostItemMstId);
  if (funds < row.iCostNum) return Toast(Localize("{0}が不足しています。", ItemName(row.iCostItemMstId)));
  // Room matters only if the gift includes a card. With a limit of 100, a player with 100 used
  // slots goes on, and one with 101 gets the popup.
  if (HasGiftOfType(row.iShopMstId, PresentType::card) &&
      UserInventoryManager::Instance()->NumUsedCardSlot() > User().maxCard) {
    objPopupCardMax->Initialize();
    return PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupCardMax->Object());
  }
  // The funds cover at least one purchase by now, so the division in MostExchanges can't give 0
  // for a row with a price.
  Confirm({.iBeforeItemNum = funds, .isMultiBuy = true, .iEnableBuyCount = MostExchanges(row, funds)},
          BuyText() + "確認");
}

void ShopListController::OfferRecovery(const Recovery& recovery) {
  const int current = RecoverTimeCalc::Current(recovery.point);
  // Points can stand above the maximum, since a recovery adds to what is there, so this has to be
  // more than a test for equality.
  if (current >= recovery.maximum) return Tell(recovery.fullText, recovery.fullTitle);
  const std::string title = recovery.name + "回復";
  // A recovery adds a whole maximum and is not cut off at it: 30 points with a maximum of 100
  // become 130.
  const ShopChange effect{recovery.name, current, current + recovery.maximum};
  const int itemMstId = selectedRow->iUsefulCostItemId;
  // A recovery item is used before stones are considered, so a player who has one is not asked for
  // stones.
  if (const int owned = OwnedItemCount(itemMstId); owned > 0) {
    const std::string label = recovery.point == Point::Cp ? Localize(title) : ItemName(itemMstId);
    // One item goes with each use, hence the count after it is owned - 1.
    objPopupShopUseItemConfirm->SetUI({itemMstId, recovery.itemQuestion, {label, owned, owned - 1}, effect});
    PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupShopUseItemConfirm->Object(), Localize(title));
  } else if (HasEnoughStones()) {
    // Without isMultiBuy the popup is for a single recovery. If stones are short, HasEnoughStones
    // has already opened its own popup and nothing more is due here.
    Confirm({.strMessage = recovery.stoneQuestion, .effect = effect}, title);
  }
}

void ShopListController::OfferBpRecovery() {
  // Runs when the arena's state has arrived. The busy sign is released first, because each way out
  // below ends in a popup.
  const auto offer = [this](const Shared<PvpIsOpenRes>& arena) {
    QuestScreen::Release();
    if (!arena->isPvpOpen)
      return Tell(Localize("闘技場の開催期間外なので購入できません。"), Localize("開催期間外です"));
    // The points are read after the answer and not at the tap, since they come back with time.
    if (RecoverTimeCalc::recoverBp() >= CommonConst::BP_MAX)
      return Tell(Localize("討伐ポイントが満タンなので購入できません。"), Localize("討伐ポイントが満タンです"));
    if (!HasEnoughStones()) return;
    // Unlike the other recoveries, this one fills up to the maximum and does not add to it: 2
    // points become BP_MAX, not BP_MAX + 2.
    Confirm(
        {.strMessage = Localize("{0}x{1}を消費して討伐ポイントを満タンにしますか？", kStones, selectedRow->iCostNum),
         .effect = ShopChange{"BP", RecoverTimeCalc::recoverBp(), CommonConst::BP_MAX}},
        "討伐ポイント回復");
  };
  QuestScreen::SetBusy(true);
  PvpApi::IsOpenPvp(Guard(offer), ErrorPopup());
}

void ShopListController::OfferCardBox() {
  const int maxCard = User().maxCard;
  // At the overall maximum there is nothing left to sell, so this comes before the question of
  // stones.
  if (maxCard >= CommonConst::CARD_MAX) return Toast(Localize("これ以上所持枠を追加できません。"));
  if (!HasEnoughStones()) return;
  // The change gives only the size before. The size after depends on the count that is chosen in
  // the popup.
  Confirm({.iBeforeItemNum = UserInventoryManager::Instance()->NumPremiumStone(),
           .effect = ShopChange{Localize("所持枠"), maxCard},
           .isMultiBuy = true,
           .iEnableBuyCount = ShopRows::ExtensionsLeft(maxCard)},
          "所持枠追加");
}

bool ShopListController::HasEnoughStones() {
  // Compares with the price of a single purchase; a larger count is chosen only later, in the
  // popup.
  if (UserInventoryManager::Instance()->NumPremiumStone() >= selectedRow->iCostNum) return true;
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal,
                                          Localize("{0}が足りないので購入できません。{0}を購入しますか？", kStones),
                                          Localize("{0}が足りません", kStones), Guard([this] {
                                            // Only the header name is set, so this relies on a new
                                            // ShopTransitionData having the stone tab as its type.
                                            const auto stoneTab = MakeShared<ShopTransitionData>();
                                            stoneTab->ShopHeaderName = Localize("zarを購入");
                                            // Switches the tab in place, without a change of
                                            // scene. The new data also replaces the stored
                                            // parameter.
                                            Initialize(stoneTab);
                                          }));
  return false;
}

void ShopListController::Confirm(ShopExchangeConfirmPopup::ClassShopConfirmViewData data, const std::string& title) {
  // The row is added here for all callers, which is why data is taken by value and none of them
  // fills this field.
  data.classShopData = selectedRow;
  objPopupShopExchangeConfirm->SetUI(data);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupShopExchangeConfirm->Object(), Localize(title));
}

void ShopListController::OnClickExchangeItemConfirm(int count) {
  if (!selectedRow) return;
  // The period is checked a second time because the popup may have stayed open past its end.
  // Recoveries and the card box skip this check.
  if (!selectedRow->isUseful && !FormatUtility::IsActiveTime(selectedRow->dateLimitTime))
    return Toast(Localize(BuyText() + "可能期間外となりました。"));
  // The spinner goes up before the request. The answer's handler takes it down, or Release does if
  // the request fails.
  QuestScreen::SetSpinner(true);
  if (selectedRow->isUseful) {
    // A recovery or the card box is named to the server by its kind, an exchange by its shop id.
    ShopApi::UsefulItem(Guard([this](const Shared<UsefulItemRes>& res) { OnRecovered(res->isSuccess, res->error); }),
                        &QuestScreen::Release, static_cast<int>(selectedRow->iUsefulType), count);
  } else {
    ShopApi::ExchangeItem(Method(this, &ShopListController::OnExchanged), &QuestScreen::Release,
                          selectedRow->iShopMstId, count);
  }
}

void ShopListController::OnClickUseItemConfirm() {
  if (!selectedRow) return;
  QuestScreen::SetSpinner(true);
  // Only the item's id is sent, with no count, as one item pays for one recovery. The answer
  // shares OnRecovered with the purchases made with stones.
  UserApi::UseItem(Guard([this](const Shared<UseItemRes>& res) { OnRecovered(res->isSuccess, res->error); }),
                   &QuestScreen::Release, selectedRow->iUsefulCostItemId);
}

void ShopListController::OnExchanged(const Shared<ExchangeItemRes>& res) {
  QuestScreen::SetSpinner(false);
  if (!res->isSuccess) return OnShowErrorPopup(res->error);
  // Put together now, because it may be shown only after the card animation. Three exchanges of a
  // row that gives 5 read as ×5 and 3, while a package reads as ×1 whatever its iNum.
  const std::string receipt = Localize("{0}×{1}を{2}個受け取りました。", selectedRow->strName,
                                       selectedRow->isPackage ? 1 : selectedRow->iNum, res->exchangeCount);
  // Closing the receipt reloads the tab, which brings the counts and the remaining stock up to
  // date.
  const Callback<> report = Guard(
      [this, receipt] { Tell(receipt, Localize(BuyText() + "完了"), Method(this, &ShopListController::Refresh)); });
  // Copied because the response is const and the next call edits the list. The test for an empty
  // list has to come after that edit.
  std::vector<int> newCards = res->notOwnedCardMstIdList;
  CardAttributeMstModelRepository::Instance()->RemoveAttributeDataList(newCards);
  // The receipt appears at once if there is no card to present, and otherwise when the animation
  // is over.
  newCards.empty() ? report() : NewStuffGetController::PlayNewCardGetAnimation(newCards, report);
}

void ShopListController::OnRecovered(bool isSuccess, const std::string& error) {
  QuestScreen::SetSpinner(false);
  if (!isSuccess) return OnShowErrorPopup(error);
  Toast(Localize(DoneMessage(selectedRow->iUsefulType)));
  // The rows of this tab are built from the size of the card box, so only an extension makes them
  // out of date. The points have no part in them.
  if (selectedRow->iUsefulType == OverCardExt) Refresh();
}

}  // namespace Lumo
