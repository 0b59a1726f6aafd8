// The gacha screen's checks before a draw, and the popups that each opens when it fails.
#include "outgame/gacha/gacha_checks.h"

#include "core/localize/localize_manager.h"
#include "data/master/item_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "outgame/gacha/gacha_buttons.h"
#include "outgame/gacha/gacha_draw.h"
#include "outgame/gacha/gacha_popups.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {

namespace {

// The player's balance in the currency that the draw costs, for the popups to show. A cost not
// listed, such as free, counts as 0. For an item, objectId says which one.
int BalanceFor(const GachaMstRecord& draw) {
  const UserInventoryManager& inventory = *UserInventoryManager::Instance();
  switch (draw.CostType()) {
    case CostType::coin:
      return inventory.NumPremiumStone();
    case CostType::onerousCoin:
      return inventory.NumCoin();
    case CostType::virtualMoney:
      return UserDataModelRepository::Instance()->GetUserData()->virtualMoney;
    case CostType::friendPoint:
      return UserDataModelRepository::Instance()->GetUserData()->friendPoint;
    case CostType::item:
      return inventory.NumItem(draw.objectId);
    default:
      return 0;
  }
}

// Falls back to a general word when the item is unknown or has no name, so that titles never have
// a gap.
std::string getItemNameByItemMstId(int itemMstId) {
  const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(itemMstId);
  return item && !item->name.empty() ? item->name : Localize("アイテム");
}

// Empty for a cost that cannot run short.
std::string ShortageTitle(const GachaMstRecord& draw) {
  switch (draw.CostType()) {
    case CostType::coin:
      return Localize("zar不足");
    case CostType::onerousCoin:
      return Localize("zar(有償)不足");
    case CostType::virtualMoney:
      return Localize("魔力不足");
    case CostType::friendPoint:
      return Localize("フレンドP不足");
    case CostType::item:
      return Localize("{0}不足", getItemNameByItemMstId(draw.objectId));
    default:
      return "";
  }
}

// The two currencies that need a gem balance from the server and that send the player to the shop
// when short.
bool IsStones(CostType cost) { return cost == CostType::coin || cost == CostType::onerousCoin; }

}  // namespace

// First half of a draw: finds the action, makes sure that the stone balance is known, runs the
// checks and opens the confirm popup. The draw itself starts in OnClickGachaOk.
void GachaChecks::OnClickGachaButton(int gachaMstId) {
  // The selection is stored in the list because the confirm popup's OK carries no id;
  // OnClickGachaOk picks it up there.
  const Action action = list.selectedGachaAction = list.findGachaActionByGachaMstId(gachaMstId);
  if (!action) return;
  list.ReturnToShownGacha();
  // Stones that no query has brought are asked for before a shortage is judged or the stones are shown.
  UserInventoryManager& inventory = *UserInventoryManager::Instance();
  // While the balance is missing, the method stops here and is run again from the start by the
  // callback. The id is captured rather than the action, so the second run looks the action up
  // afresh.
  if (IsStones(action->gachaMst->CostType()) && !inventory.HasGemBalance())
    return inventory.WithGemBalance(screen.Guard([this, gachaMstId] { OnClickGachaButton(gachaMstId); }));
  // An exhausted gacha is refused before the other checks, so the player sees a single message.
  if (!GachaButtons::RefuseIfExhausted(*action->Entity()) && CanDraw(action)) showConfirmPopup(action);
}

void GachaChecks::OnClickGachaOk() {
  // Taking the action also clears the selection, so a second OK finds null and cannot start
  // another draw.
  const Action action = std::exchange(list.selectedGachaAction, nullptr);
  // The checks run again because time passes while the popup is open: the sale may have ended
  // since the first tap.
  if (!action || !CanDraw(action)) return;
  onExecuteGacha();
  gachaDraw.PerformGacha(action);
}

// Runs the general checks first and asks for a desired card only when they pass. Whichever check
// fails opens its own popup, so callers need no message of their own.
bool GachaChecks::CanDraw(const Action& action) {
  if (!checkPrerequirements(action)) return false;
  const bool lacksCard = action->Entity()->IsSelectStepUpGacha() && action->Entity()->IsDesiredCardRequired();
  if (lacksCard) showNotSetDesiredCardPopup(action->gachaMst->gachaMstId);
  return !lacksCard;
}

// Opens at most one popup, by the first test that fails. A ticket-only gacha that is off sale
// reports the shortage when tickets are missing, and the period when they are there; any other
// gacha off sale reports the period either way.
bool GachaChecks::checkPrerequirements(const Action& action) {
  const bool canPay = action->HasEnoughInventory();
  const CostType cost = action->gachaMst->CostType();
  // Missing tickets are reported before the period. Only friend draws need room: other cards go to the present box.
  if (!action->OnSale() && (canPay || !action->Entity()->isTicketOnly)) {
    showNotOnSalePopup();
  } else if (!canPay) {
    showNotEnoughInventoryPopup(action);
  } else if ((cost == CostType::friendPoint || cost == CostType::freeFriendPoint) && !action->HasEnoughSlot()) {
    showNotEnoughSlotPopup();
  } else {
    return true;
  }
  return false;
}

void GachaChecks::showConfirmPopup(const Action& action) {
  const GachaMstRecord& draw = *action->gachaMst;
  const CostType cost = draw.CostType();
  // Free friend draws skip the popup and go straight on. This relies on selectedGachaAction still
  // being set by OnClickGachaButton.
  if (cost == CostType::freeFriendPoint) return OnClickGachaOk();
  if (cost == CostType::freeCoin) return;
  const int balance = BalanceFor(draw);
  // A free draw is shown at price 0 whatever its num says. Otherwise a balance of 300 and a price
  // of 250 give 50 afterwards, and the result is never shown below 0.
  const int price = cost == CostType::free ? 0 : draw.num;
  views.gachaPopupConfirmView->SetUI(
      {.iDrawNum = draw.drawNum,
       .iUseNum = price,
       .iBeforeNum = balance,
       .iAfterNum = std::max(balance - price, 0),
       .strItemName = cost == CostType::item ? getItemNameByItemMstId(draw.objectId) : "",
       .costType = cost,
       .isFullCardSlot = !action->HasEnoughSlot()});
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, views.gachaPopupConfirmView->Object());
}

// Shows what the player has beside what the draw needs. The cancel button appears only for stones,
// where OK leads away to the shop.
void GachaChecks::showNotEnoughInventoryPopup(const Action& action) {
  const GachaMstRecord& draw = *action->gachaMst;
  const std::string title = ShortageTitle(draw);
  // Without a title there is no popup, yet checkPrerequirements still returns false and the draw
  // does not go on.
  if (title.empty()) return;
  views.gachaPopupNotEnoughStuffView->SetUI({.iHaveNum = BalanceFor(draw),
                                             .iNeedNum = draw.num,
                                             .costType = draw.CostType(),
                                             .isShowCancelButton = IsStones(draw.CostType())});
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, views.gachaPopupNotEnoughStuffView->Object(), title);
}

// Follows the OK of the shortage popup: stones lead to the shop, and an item shortage reloads the
// gacha list. For other currencies nothing more happens.
void GachaChecks::OnClickNotEnoughOk(CostType costType) {
  if (IsStones(costType)) {
    // Has to be stored before the shop scene is opened, while the centred gacha is still known.
    list.RememberCentredGacha();
    SceneLoader::Instance()->StartAddScene(SceneName::ShopList, MakeShared<ShopTransitionData>());
  } else if (costType == CostType::item) {
    // The reload waits for the closing animation, so the list is not replaced while it is still in
    // view.
    screen.SceneCloseAnim(screen.Guard([this] { list.ReloadOn(GachaTransitionData::LastFacedGachaType); }));
  }
}

void GachaChecks::showNotOnSalePopup() {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize("このガチャの提供期間は終了しました。"),
                                        Localize("期間外"));
}

void GachaChecks::showNotEnoughSlotPopup() {
  // The popup is set up afresh before each opening.
  views.objPopupGachaNotEnoughSlot->Initialize();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, views.objPopupGachaNotEnoughSlot->Object());
}

// OK opens the card choice for the same gacha id, so the player can pick the missing card at once.
void GachaChecks::showNotSetDesiredCardPopup(int gachaMstId) {
  PopupManager::Instance()->OpenPopupOkNo(
      EnumPopupType::Normal, Localize("確定枠が選択されていません。\n確定枠を選択してください。"), Localize("未選択"),
      screen.Guard([this, gachaMstId] { buttons.OnClickSetDesiredCard(gachaMstId); }));
}

}  // namespace Lumo
