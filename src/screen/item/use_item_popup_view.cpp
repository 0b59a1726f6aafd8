/*
 * Decides how a player may refill points and carries the refill out. Initialize gathers the
 * point's figures and picks an offer, SetUI draws whatever that offer is, and the buttons pass it
 * to OnClickUseItem, which spends an item, spends stones or opens the stone shop. Both spending
 * calls end in OnAnswered. Hooks have to be set after Initialize, as it clears them.
 */
#include "screen/item/use_item_popup_view.h"

#include "api/endpoints/shop_api.h"
#include "api/endpoints/user_api.h"
#include "base/settings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/item_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "screen/format/format_utility.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {
namespace {

using Kind = UseItemPopupView::EnumItemType;
using Point = RecoverTimeCalc::Point;

// What differs between the kinds of point, gathered so that the rest of the code needs few cases.
// An itemMstId of 0 means that no item constant is named for the kind.
struct Recovery {
  Point point;
  const char* name;
  int itemMstId;
  int maximum;
};

Recovery RecoveryOf(Kind kind) {
  switch (kind) {
    case Kind::AP: {
      // AP is the one kind whose maximum grows with the player: it is read from the row of the
      // current level, while the others use constants.
      const int level = UserDataModelRepository::Instance()->GetUserData()->level;
      return {Point::Ap, CommonConst::AP_NAME, CommonConst::AP_ITEM_ID,
              UserLevelMstModelRepository::Instance()->GetByLevel(level)->ap};
    }
    case Kind::BP:
      return {Point::Bp, CommonConst::BP_NAME, 0, CommonConst::BP_MAX};
    case Kind::CP:
      return {Point::Cp, CommonConst::CP_NAME, CommonConst::CP_ITEM_ID, CommonConst::CP_MAX};
    case Kind::EP:
      return {Point::Ep, CommonConst::EP_NAME, CommonConst::EP_ITEM_ID, CommonConst::EP_MAX};
    case Kind::FP:
      return {Point::Fp, CommonConst::FP_NAME, CommonConst::FP_ITEM_ID, CommonConst::FP_MAX};
  }
  throw std::invalid_argument("There is no such kind of point");
}

// Spinner and screen filter go on and off together. Both API calls here set it and also hand over
// a callback that clears it, besides the clearing in OnAnswered.
void SetBusy(bool busy) {
  PopupManager::Instance()->SetActiveMiniLoading(busy);
  FilterManager::Instance()->CanvasFilterView(busy);
}

}  // namespace

void UseItemPopupView::Initialize(EnumItemType type) {
  const Recovery recovery = RecoveryOf(type);
  enumTypeStamina = type;
  actionUseItemClose = nullptr;
  FuncCanCancel = nullptr;
  staminaName = recovery.name;
  TargetItemId = recovery.itemMstId;
  ItemData = ItemDataModelRepository::Instance()->GetByItemMstId(TargetItemId);
  // A player with no record for the item counts as having 0, which opens the way to stones.
  StaminaItemCount = ItemData ? ItemData->num : 0;
  MaxStamina = recovery.maximum;
  NowStamina = RecoverTimeCalc::Current(recovery.point);

  // Stones do not recover FP: to the shop, its number means a card-box extension.
  const bool mayTakeStones = StaminaItemCount == 0 && type != Kind::FP;
  // Items win over stones: with 2 items the offer is Item however many stones there are. With no
  // items and FP it stays None, and the popup only says that the points are short.
  offer = StaminaItemCount > 0 ? EnumType::Item : EnumType::None;
  UserInventoryManager& inventory = *UserInventoryManager::Instance();
  if (mayTakeStones && inventory.HasGemBalance()) offer = OfferForStones();
  // Draws at once, even while the stone balance is unknown; the offer is then None and neither
  // button shows until the answer redraws it.
  SetUI();
  // Stones that no query has brought are neither offered nor sent to the shop for: they are asked for first.
  if (mayTakeStones && !inventory.HasGemBalance()) {
    // The counter rises as the question is put. If one popup asks with 1 and a later one with 2,
    // the answer that holds 1 no longer matches and is dropped.
    inventory.WithGemBalance(Guard([this, asked = ++offersAsked] {
      // An inactive popup must stop here, because SetUI calls SetActive(true) and would bring it
      // back after the player had closed it.
      if (asked != offersAsked || !Object()->IsActiveInHierarchy()) return;
      offer = OfferForStones();
      SetUI();
    }));
  }
}

UseItemPopupView::EnumType UseItemPopupView::OfferForStones() {
  // Holding exactly RECOVERY_STONE stones is enough.
  return UserInventoryManager::Instance()->NumPremiumStone() >= CommonConst::RECOVERY_STONE ? EnumType::Cristal
                                                                                            : EnumType::Shop;
}

// May run twice for one Initialize, before and after the balance arrives, so it sets each part
// from the offer and not from what was shown before.
void UseItemPopupView::SetUI() {
  const bool recovers = offer == EnumType::Item || offer == EnumType::Cristal;
  SetActive(true);
  // OfferItem and OfferStones add a new icon on each run, so the old one has to go first.
  objIconCover->DestroyChildren();
  objIconCover->Parent()->SetActive(recovers);
  objButton1->SetActive(recovers);
  objButton2->SetActive(offer == EnumType::Shop);
  objNum->SetActive(offer == EnumType::Item);
  btnTransactions->SetActive(offer == EnumType::Cristal);

  std::string message = Localize("{0}が不足しています。\n", staminaName);
  if (offer == EnumType::Item) message += OfferItem();
  if (offer == EnumType::Cristal) message += OfferStones();
  if (offer == EnumType::Shop)
    message += Localize("{0}が足りないので回復できません。\n{0}を購入しますか？", CommonConst::PURCHASE_ITEM_NAME);
  textComment->SetText(message);
  textEffectType->SetText(staminaName);
  textBeforeEffect->SetText(FormatUtility::ToStringNumber(NowStamina));
  // BP is filled up to its maximum, while the other kinds gain a whole maximum on top. With 30 now
  // and a maximum of 100, BP shows 100 and AP shows 130.
  textAfterEffect->SetText(
      FormatUtility::ToStringNumber(enumTypeStamina == Kind::BP ? MaxStamina : NowStamina + MaxStamina));
}

std::string UseItemPopupView::OfferItem() {
  const std::string name = ItemMstModelRepository::Instance()->GetByItemMstId(TargetItemId)->name;
  ItemIconGenerator::GenerateGeneralIcon(objIconCover, ItemIconData::Of("item", TargetItemId, StaminaItemCount));
  textItemName->SetText(name);
  textBeforeNum->SetText(FormatUtility::ToStringNumber(StaminaItemCount));
  textAfterNum->SetText(FormatUtility::ToStringNumber(StaminaItemCount - 1));
  return Localize("{0}×1を消費して{1}を全回復({2})しますか？", name, staminaName, MaxStamina);
}

std::string UseItemPopupView::OfferStones() {
  // The stones are given id 0, so their picture and name are set by hand before the icon is made
  // from them.
  const Shared<ItemIconData> stones = ItemIconData::Of(CommonConst::PRESENT_TYPE_SPECIAL, 0, 0);
  stones->strIconPath = CommonConst::GetThumbnailFreeCoinImagePath();
  stones->strName = CommonConst::PURCHASE_ITEM_NAME;
  ItemIconGenerator::GenerateGeneralIcon(objIconCover, stones);
  return Localize("{0}×{1}を消費して{2}を全回復({3})しますか？", CommonConst::PURCHASE_ITEM_NAME,
                  CommonConst::RECOVERY_STONE, staminaName, MaxStamina);
}

void UseItemPopupView::OnClickUseItem(EnumType type) {
  // Asked before any route is taken, so a refusal stops the way to the shop as well as the
  // spending.
  if (FuncCanCancel && !FuncCanCancel()) return;
  if (type == EnumType::Item) return DoUseProcess();
  if (type == EnumType::Cristal) return DoUsefulProcess();
  const auto shop = MakeShared<ShopTransitionData>();
  shop->ShopType = ShopTransitionData::Type::TYPE_STONE;
  shop->ShopHeaderName = Localize("zarを購入");
  GetComponent<PopupInner>()->ClosePopup();
  SceneLoader::Instance()->StartAddScene(SceneName::ShopList, shop);
}

void UseItemPopupView::DoUseProcess() {
  SetBusy(true);
  // With 5 items at Initialize the record ends at 4. Taking 1 off ItemData->num instead could give
  // 3, if the answer had already lowered it.
  const auto answered = [this](const Shared<UseItemRes>& res) {
    if (res->isSuccess) {
      // From the count before the call: the answer has been stored already.
      ItemData->num = StaminaItemCount - 1;
      ItemDataModelRepository::Instance()->InsertOrReplace(ItemData);
    }
    OnAnswered(res->isSuccess, res->error);
  };
  UserApi::UseItem(Guard(answered), [] { SetBusy(false); }, TargetItemId);
}

void UseItemPopupView::DoUsefulProcess() {
  SetBusy(true);
  // The enum value itself is sent, from AP as 1 to FP as 5, so reordering EnumItemType would
  // change what is bought.
  ShopApi::UsefulItem(
      Guard([this](const Shared<UsefulItemRes>& res) { OnAnswered(res->isSuccess, res->error); }),
      [] { SetBusy(false); }, static_cast<int>(enumTypeStamina), 0);
}

// The shared end of both recoveries. The busy state is lifted first, so that the message can be
// used; on failure this popup is not closed here and the player may try again.
void UseItemPopupView::OnAnswered(bool isSuccess, const std::string& error) {
  SetBusy(false);
  if (!isSuccess) return AlertMessageManager::Instance()->Show(error);
  const Callback<> closeSelf = Method(GetComponent<PopupInner>(), &PopupInner::ClosePopup);
  const Callback<> goOn = Guard([this, closeSelf] {
    closeSelf();  // In case the message was dismissed before it had unfolded.
    // Read only now: some callers set it as this popup closes.
    actionUseItemClose();
  });
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, staminaName + Localize("を全回復しました。"),
                                        Localize("確認"), goOn, closeSelf);
}

void UseItemPopupView::OnClickSpecifiedCommercialTransactions() {
  PopupManager::Instance()->OpenWebViewPopup(Settings::Current().webSiteRoot + "/law-android/?from=ingame");
}

bool UseItemPopupView::CheckAp(int cost, Callback<> retry) {
  if (RecoverTimeCalc::recoverAp() >= cost) return true;
  const std::string apName = CommonConst::AP_NAME;
  // AP can be full and still too low: with a maximum of 50, a cost of 60 fails at 50 AP. A refill
  // is offered only below the maximum.
  if (!RecoverTimeCalc::isMaxAp()) {
    Initialize(EnumItemType::AP);
    // Has to come after Initialize, which would otherwise wipe the retry.
    SetActionUseItemClose(std::move(retry));
    PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, Object(), Localize("{0}不足", apName));
  } else {
    PopupManager::Instance()->OpenPopupOk(
        EnumPopupType::Normal,
        Localize(apName + "が不足しています。\n" + apName + "が満タン以上の場合、それ以上" + apName +
                 "を回復することはできません。"),
        Localize(apName + "不足"));
  }
  return false;
}

}  // namespace Lumo
