/*
 * Turns finished ClassShopData rows into the widgets of one store tab. InitLoop empties the grid,
 * creates a ShopListPrefab for each row, gives it the controller and then the data, and finally
 * evens out the layout across the rows. A row only displays the flags it is handed, such as sold
 * out, masked or limited, and passes taps back to the ShopListController found among the view's
 * parents. The tab's surroundings are set separately: CheckPurchaseButtons hides the banner and
 * the empty notice, so the calls that show those have to come after it.
 */
#include "outgame/shop/shop_list_view.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/reward/reward_name.h"
#include "data/player/records/present_data_record.h"
#include "engine/ui/ui_scroll.h"
#include "outgame/shop/shop_list_controller.h"
#include "platform/playkit/payment_records.h"
#include "screen/format/format_utility.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

using FormatUtility::ToStringNumber;

void ButtonPurchase::SetUI(const std::string& costIconPath, const std::string& cost, bool canBuy,
                           const std::string& buyText) {
  ShowPicture(imageCost, costIconPath);
  SetCostCount(cost);
  SetCanBuy(canBuy);
  SetBuyText(buyText);
}

void ButtonPurchase::SetBuyText(const std::string& text) {
  // An empty text falls back to the common buy label. Localize is applied here, to either one.
  textBuy->SetText(Localize(text.empty() ? CommonConst::BUY_TEXT : text));
}

void ShopGiftIcon::ShowPicture(const std::string& name) {
  // This and ShowReward undo each other, since only one may show at a time: here the generated
  // icon is destroyed, there the picture is hidden.
  objIconCover->DestroyChildren();
  imgUsefulIcon->SetActive(true);
  imgUsefulIcon->SetSprite(nullptr);
  // The qualification is needed: inside this class the plain name finds the member function, which
  // hides the free one.
  Lumo::ShowPicture(imgUsefulIcon, CommonConst::GetThumbnailSpecialImagePath(name));
}

Ref<SceneObject> ShopGiftIcon::ShowReward(const Shared<ItemIconData>& reward) {
  objIconCover->DestroyChildren();
  imgUsefulIcon->SetActive(false);
  return ItemIconGenerator::GenerateGeneralIcon(objIconCover, reward);
}

void ShopGiftIcon::Show(const ClassShopData& row) {
  // Useful rows and packages carry a picture name instead of a single reward, so ShowReward would
  // have nothing to draw for them.
  if (row.isUseful || row.isPackage) return ShowPicture(row.strGiftImg);
  const Ref<SceneObject> icon = ShowReward(ItemIconData::Of(row.strPresentType, row.iPresentObjectId, row.iNum));
  // Only a card gets the long tap that opens its details.
  if (!icon || FindPresentType(row.strPresentType) != PresentType::card) return;
  icon->GetOrAddComponent<LongTapView>()->actionLogTap =
      Unowned([card = CardDetailParamEntity::CreateDefault(row.iPresentObjectId)] {
        PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteE);
      });
}

void ShopListPrefab::SetUI(const Shared<ClassShopData>& data) {
  // Stored first, because ShowTimeLimit and ShowPrice read the member and not the argument.
  shopData = data;
  icon->Show(*data);
  objRecommend->SetActive(data->isRecommend);
  // A single reward shows its amount with thousands separators: a name with iNum 1500 ends in
  // "×1,500". Packages and useful rows show the bare name.
  textName->SetText(data->isPackage || data->isUseful ? data->strName
                                                      : Format("{0}×{1:#,0}", data->strName, data->iNum));
  textSubName->SetText(data->strInfo.empty() ? data->strGiftText : data->strInfo);
  ShowTimeLimit();
  // Stones never show a remaining count, even when the product is limited.
  objEnableBuyCount->SetActive(!data->isStone && data->isLimitCount);
  textEnableBuyCount->SetText(Localize("残り{0}回", data->RemainingCount()));
  ShowPrice();
  btnHelp->SetActive(data->isHelp);
}

void ShopListPrefab::KeepRoom(bool forSubName, bool forLimits) {
  textSubName->SetActive(forSubName);
  objLimits->SetActive(forLimits);
}

void ShopListPrefab::ShowTimeLimit() {
  objLimitTime->SetActive(shopData->isLimitTime);
  if (!shopData->isLimitTime) return;
  if (shopData->isSpecial) {
    // A pass can be bought again HELP_BOX_ALLOW_DAY days before the running one ends, so the wait
    // is measured to that earlier moment. It is written once and does not tick.
    const DateTime nextPurchase = shopData->dateLimitTime - TimeSpan::FromDays(CommonConst::HELP_BOX_ALLOW_DAY);
    textLimitTime->SetText(Localize("次回購入可能まであと") + FormatUtility::GetRemainTimeFormat(nextPurchase));
  } else {
    StartRoutine(CountDown());
  }
}

Routine ShopListPrefab::CountDown() {
  // The loop has no exit of its own and lasts as long as the routine does. InitLoop creates new
  // rows instead of refilling old ones, so it starts at most one countdown per row.
  while (true) {
    textLimitTime->SetText(Localize("あと") + FormatUtility::GetRemainTimeFormat(shopData->dateLimitTime));
    co_await Seconds(1);
  }
}

void ShopListPrefab::ShowPrice() {
  // Store products bring a price already formatted by the store; every other row shows its plain
  // cost number.
  const std::string price = shopData->product ? shopData->product->mFormattedPrice : ToStringNumber(shopData->iCostNum);
  // Sold out replaces the price and greys the button. A row that is only masked is greyed too, but
  // keeps its price.
  buttonPurchase->SetUI(shopData->strCostItemImg, shopData->isSoldOut ? Localize("売り切れ") : price,
                        !shopData->isSoldOut && !shopData->isBuyButtonMask,
                        CommonConst::GetBuyText(shopData->isExchange));
}

void ShopListPrefab::OnClick() { controller->OnClickExchangeItem(shopData); }

void ShopListPrefab::OnClickHelp() {
  if (shopData->isSpecial) return controller->OpenSpecialItemHelpPopup();
  if (shopData->isItemPack) controller->OpenItemPackHelpPopup();
}

Ref<ShopListController> ShopListView::Controller() const {
  return Object()->GetComponentInParent<ShopListController>();
}

void ShopListView::InitLoop(const SharedList<ClassShopData>& rows) {
  // An earlier tab may have switched scrolling off.
  SetActiveScroll(true);
  transGrid->DestroyChildren();
  transGrid->SetActive(!rows.empty());
  std::vector<Ref<ShopListPrefab>> views;
  for (const auto& row : rows) {
    views.push_back(Instantiate<ShopListPrefab>(
        ui::View<ShopListPrefab>().Named(Format("ShopRow{0}", seq::Size(views) + 1)), transGrid));
    // The controller is set before the row is filled, as the tap handlers use it without a check.
    views.back()->controller = Controller();
    views.back()->SetUI(row);
  }
  // This needs a second pass, because HasSubName and HasLimits read what SetUI has written. If
  // only the second of three rows has a sub name, all three keep the line for it.
  const bool anySubName = seq::Any(views, [](const auto& view) { return view->HasSubName(); });
  const bool anyLimits = seq::Any(views, [](const auto& view) { return view->HasLimits(); });
  for (const auto& view : views) view->KeepRoom(anySubName, anyLimits);
}

void ShopListView::SetActiveScroll(bool isActive) {
  scrollRect->SetEnabled(isActive);
  // Returns the grid to its origin, so that a list that can no longer scroll is not left part way
  // down.
  if (!isActive) transGrid->SetAnchoredPosition({});
}

void ShopListView::CheckPurchaseButtons(Type shopType) {
  const bool takesMoney =
      shopType == Type::TYPE_STONE || shopType == Type::TYPE_SPECIAL || shopType == Type::TYPE_EXTENSION;
  objNormalMedalBlock->SetActive(shopType == Type::TYPE_NORMAL);
  objArenaMedalBlock->SetActive(shopType == Type::TYPE_ARENA);
  objEventItemBlock->SetActive(shopType == Type::TYPE_EVENT);
  // The useful tab shares these links with the tabs that take money, but not the age confirmation
  // below.
  for (const auto& link : {objTransactionButton, objStonePolicyButton, objStoneHistoryButton, objContactButton})
    link->SetActive(takesMoney || shopType == Type::TYPE_USEFUL);
  objAgeConfirmButton->SetActive(takesMoney);
  imageSpecialBanner->SetActive(false);
  objEmptyProduct->SetActive(false);
}

void ShopListView::SetActiveEmptyProductText(bool isActive, Type shopType) {
  objEmptyProduct->SetActive(isActive);
  if (shopType == Type::TYPE_EXTENSION)
    textEmptyProduct->SetText(Localize(ShopUIMessage::PURCHASE_ITEM_PACK_EMPTY_MESSAGE));
}

void ShopListView::ShowSpecialBannerImage() {
  imageSpecialBanner->SetActive(true);
  ShowPicture(imageSpecialBanner, "Asset/Image/Shop/otasuke0001.png");
}

void ShopListView::SetUIEventItem(const std::string& iconPath, int count) {
  ShowPicture(imageEventItem, iconPath);
  textEventItemNum->SetText(ToStringNumber(count));
}

void ShopListView::SetUIArenaMedal(int count) { textArenamMedalNum->SetText(ToStringNumber(count)); }

void ShopListView::SetUINormalMedal(int count) { textNormalMedalNum->SetText(ToStringNumber(count)); }

}  // namespace Lumo
