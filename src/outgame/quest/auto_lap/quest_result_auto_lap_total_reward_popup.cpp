/*
 * Fills the popup with the totals of a run: one row per reward, or a message when there are none.
 */
#include "outgame/quest/auto_lap/quest_result_auto_lap_total_reward_popup.h"

#include "base/format.h"
#include "data/entity/card/card_detail_logic.h"
#include "outgame/quest/result/quest_result_item_list_prefab.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void QuestResultAutoLapTotalRewardPopup::SetUI(const std::vector<AutoLapRewardClassItemData>& rewardItemList,
                                               int rewardGold) {
  textGold->SetText(ToText(rewardGold, "#,0"));
  // Clears the rows of an earlier call, which would otherwise stay among the new ones.
  transformGrid->DestroyChildren();
  for (const AutoLapRewardClassItemData& reward : rewardItemList) {
    const auto item = Instantiate<QuestResultItemListPrefab>(objRewardPrefab, transformGrid);
    item->SetUI(reward);
    item->SkipAnim();
    item->SetCoverSlace(itemCoverScale.x, itemCoverScale.y, itemCoverScale.z);
    // Captures nothing, so the handler doesn't depend on the popup or on the loop's variables.
    item->OnShowCardDetailAction.Add([](const Shared<CardDetailParamEntity>& card) {
      PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteE);
    });
  }
  objEmptyItem->SetActive(rewardItemList.empty());
}

}  // namespace Lumo
