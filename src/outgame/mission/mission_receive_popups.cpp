/*
 * Fills the views that show received rewards: one reward with its name, text and icon, a grid
 * cell, and a grid under a counted title. The SetUI methods clear old icons or cells before
 * generating new ones, so a view can be filled again. For a card, the single view also prepares a
 * detail entity, which a long tap hands to PopupManager.
 */
#include "outgame/mission/mission_receive_popups.h"

#include "base/format.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

Shared<CardDetailParamEntity> PreviewOf(int cardMstId) {
  const auto card = CardMstModelRepository::Instance()->GetByCardId(cardMstId);
  // Level 1 is used when limitBreakLevel is below 1 or the card has an attribute row; otherwise
  // the repository gives the initial level.
  const bool startsAtOne =
      card->limitBreakLevel < 1 || CardAttributeMstModelRepository::Instance()->GetByCardMstId(cardMstId);
  const int level = startsAtOne ? 1 : CardLevelMstModelRepository::Instance()->GetInitialLevel(*card);
  return MakeShared<CardDetailParamEntity>(
      EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(card->serial, 0), card, level);
}

}  // namespace

void MissionReceiveResultView::SetUI(const ClassRecieveData& data) {
  itemName->SetText(data.name);
  message->SetText(data.message);
  iconCommonEleObject->DestroyChildren();
  ItemIconGenerator::GenerateGeneralIcon(iconCommonEleObject,
                                         ItemIconData::Of(data.presentType, data.objectId, data.num));
  // Reset to null for anything but a card, or a long tap would open the card of an earlier reward.
  cardDetailData = data.presentType == "card" ? PreviewOf(data.objectId) : nullptr;
  longtap->actionLogTap = Method(this, &MissionReceiveResultView::SetActionLongTap);
}

void MissionReceiveResultView::SetActionLongTap() {
  if (cardDetailData) PopupManager::Instance()->ShowPopUp(cardDetailData, CardDetailRoute::RouteE);
}

void MissionRewardCell::SetUI(const Shared<ItemIconData>& initData) {
  objItemParent->DestroyChildren();
  objSendPresentBox->SetActive(initData->isInPresentBox);
  ItemIconGenerator::GenerateGeneralIcon(objItemParent, initData);
}

void MissionReceiveAllResultPopup::SetUI(const SharedList<ItemIconData>& rewardDataList, Callback<> onInitFinished) {
  // Counts the entries, not their amounts: two rewards of 5 items each give 2.
  textTitle->SetText(str::Replace(titleTemplate, "{Quantity}", ToText(rewardDataList.size())));
  transGrid->DestroyChildren();
  for (const auto& reward : rewardDataList)
    Instantiate<MissionRewardCell>(ui::View<MissionRewardCell>(), transGrid)->SetUI(reward);
  // Drops a callback still waiting from an earlier call, so that filling the popup twice in a row
  // opens it once.
  CancelDelayedCalls();
  CallAfter(0, std::move(onInitFinished));
}

}  // namespace Lumo
