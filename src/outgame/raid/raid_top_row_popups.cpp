// The raid top's popups that a row opens: the boss's details, the rewards, and receiving them.
#include "outgame/raid/raid_top_row_popups.h"

#include <algorithm>
#include <tuple>

#include "api/answer.h"
#include "api/endpoints/raid_api.h"
#include "api/retry_manager.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/master/enemy_repositories.h"
#include "data/master/event_repositories.h"
#include "data/master/raid_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_repositories.h"
#include "outgame/raid/raid_top_filter.h"
#include "outgame/raid/raid_top_list_view.h"
#include "outgame/raid/raid_top_popup_boss_info.h"
#include "outgame/raid/raid_top_popup_filter.h"
#include "outgame/raid/raid_top_reward_popups.h"
#include "outgame/raid/raid_top_view.h"
#include "outgame/raid/raid_wait.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

using RaidConst::RaidTabType;

namespace {

// For popups that need nothing done on closing. The received-reward popup calls PopupManager
// itself, because it passes a close callback.
void OpenPopup(const Component& content, const std::string& title = "") {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, content.Object(), title);
}

}  // namespace

// The wait goes up before the routine starts and is taken down inside it, on failure and on
// success alike.
void RaidTopRowPopups::OnClickBossInfo(const ClassRaidData& row) {
  SetRaidWait(true);
  screen.StartRoutine(GetRaidBattleDetailData(row.iBattleDataId, row.strBossName));
}

// Asks the server for the boss's details and opens the popup with them. The name is taken by value
// because the routine is suspended during the request, when a reference into the row might no
// longer hold.
Routine RaidTopRowPopups::GetRaidBattleDetailData(int64_t raidBattleDataId, std::string bossName) {
  const auto answer =
      co_await Answer(RaidApi::GetRaidBattleDetailData, Unowned([](const Errors&) { SetRaidWait(false); }),
                      &RetryManager::OfferRetry, raidBattleDataId);
  // The error callback above has already ended the wait, so this path just leaves.
  if (!answer) co_return;
  RaidTopPopupBossInfo::ClassData data;
  RaidTopPopupBossInfo::Entries entries;
  // If the answer cannot be read no popup opens, but the wait below still ends.
  if (RaidTopPopupBossInfo::Read(*answer, bossName, data, entries)) {
    views.popupBossInfo->SetUI(data);
    views.popupBossInfo->InitLoop(entries);
    OpenPopup(*views.popupBossInfo);
  }
  SetRaidWait(false);
}
// Collects what the stage can give, one entry per reward type in the order of the list below. A
// type without records still gets its entry, with no items. The addCreate rewards have no entry of
// their own and are merged into create.
void RaidTopRowPopups::OnClickListRewardInfo(const ClassRaidData& row) {
  using Prefab = RaidTopPopupRewardListPrefab;
  std::vector<Prefab::ClassData> rewards;
  auto& repository = *RaidBattleRewardMstModelRepository::Instance();
  for (const auto type : {Prefab::RaidRewardType::create, Prefab::RaidRewardType::entry, Prefab::RaidRewardType::defeat,
                          Prefab::RaidRewardType::damage, Prefab::RaidRewardType::contribute}) {
    // The enum value's name is the key of the records, so create here asks for the rows stored
    // under "create".
    auto rows = repository.GetListByRaidStageMstIdAndType(row.iRaidStageMstId, std::string(EnumName(type)));
    if (type == Prefab::RaidRewardType::create)
      seq::Append(rows, repository.GetListByRaidStageMstIdAndType(row.iRaidStageMstId, "addCreate"));
    Prefab::ClassData entry{.enumRewardType = type};
    for (const auto& reward : rows) {
      // The create and addCreate rows may name the same thing: it is shown once.
      const bool isShown = std::ranges::any_of(entry.listItemData, [&](const auto& item) {
        // Id and type must both match, since a card and an item may share an id. If create gives
        // item 10 and addCreate gives items 10 and 20, the entry holds 10 and 20.
        return item->iItemId == reward->objectId && item->strType == reward->presentType;
      });
      if (isShown) continue;
      // The reward's num is not passed on: this list tells what can be given, not how many.
      const auto item = ItemIconData::Of(reward->presentType, reward->objectId, 0);
      item->isDisableNum = true;
      entry.listItemData.push_back(item);
    }
    rewards.push_back(std::move(entry));
  }
  views.popupRewardList->SetUI(rewards);
  OpenPopup(*views.popupRewardList);
}

// Claims the reward of one battle. The row's campaigns are not part of the request;
// OnRewardReceived takes them from receivingRow.
Routine RaidTopRowPopups::ReceiveRaidBattleReward(int64_t raidBattleDataId) {
  const auto answer = co_await Answer(RaidApi::ReceiveRaidBattleReward, Unowned([](const Errors& errors) {
                                        SetRaidWait(false);
                                        // The list of errors may be empty, so it is checked before
                                        // the first one's reason is shown.
                                        if (!errors.empty())
                                          AlertMessageManager::Instance()->Show(errors.front()->reason);
                                      }),
                                      raidBattleDataId);
  if (!answer) {
    // Giving the id back lets the player tap the row again after a failure. On success it stays in
    // the set.
    claimedBattleIds.erase(raidBattleDataId);
    co_return;
  }
  OnRewardReceived(answer.response);
}

void RaidTopRowPopups::OnClickListGetReward(const ClassRaidData& row) {
  // The row stays in the list under the reward's popups until they are closed: a second tap on it asks for nothing.
  if (!claimedBattleIds.insert(row.iBattleDataId).second) return;
  SetRaidWait(true);
  // A copy, because the answer arrives after this call has returned and the row passed in belongs
  // to the caller.
  receivingRow = row;
  screen.StartRoutine(ReceiveRaidBattleReward(row.iBattleDataId));
}

// Takes the row out of the data, converts the rewards for the popup and shows them, after the
// mission popup if there is one. The list on screen is not redrawn here; that happens in
// OnClickRewardPopupOk.
void RaidTopRowPopups::OnRewardReceived(const Shared<RaidBattleRewardRes>& res) {
  const ClassRaidData row = receivingRow;
  std::erase_if(rows.raidBattleDataList,
                [&](const ClassRaidData& held) { return held.iBattleDataId == row.iBattleDataId; });
  // Taken from the rows that are left rather than counted down: of 3 rows, removing one sets the
  // count to 2.
  rows.raidRewardCount = static_cast<int>(rows.raidBattleDataList.size());
  RaidTopPopupGetReward::ClassData data;
  // Other campaigns of the row are left out, since a non-empty list is what turns on the bonus
  // colour in the popup.
  for (const auto& campaign : row.CampaignList)
    if (campaign.CampaignType == RaidCampaignType::rewardUp) data.CampaignList.push_back(campaign);
  // Turns a null record into an empty optional, the form that MakeList skips and IsNoneReward
  // tests.
  const auto item = [](const Shared<Raid::RaidBattleRewardMstRecord>& reward) -> RaidTopPopupGetReward::Item {
    if (!reward) return std::nullopt;
    return RaidTopPopupGetReward::ClassItemData{reward->presentType, reward->objectId, reward->num};
  };
  data.createReward = item(res->createReward);
  data.addCreateReward = item(res->addCreateReward);
  data.entryReward = item(res->entryReward);
  data.defeatReward = item(res->defeatReward);
  data.damageReward = item(res->damageReward);
  data.contributeReward = item(res->contributeReward);
  // Completed missions come first, and the reward popup follows from their callback. That runs
  // after this function has returned, so data is captured by value.
  if (!res->achievementMissionTitleList.empty()) {
    PopupManager::Instance()->OpenMission(res->achievementMissionTitleList,
                                          screen.Guard([this, data] { ViewRewardPopup(data); }));
  } else {
    ViewRewardPopup(data);
  }
  SetRaidWait(false);
}

void RaidTopRowPopups::ViewRewardPopup(const RaidTopPopupGetReward::ClassData& data) {
  if (data.IsNoneReward()) {
    AlertMessageManager::Instance()->Show(Localize("受け取れる報酬はありません。"));
    // With no popup there is no closing to wait for, so the step that redraws the list is called
    // directly.
    OnClickRewardPopupOk();
    return;
  }
  views.popupGetReward->SetUI(data);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, views.popupGetReward->Object(), "",
                                      screen.Guard([this] { OnClickRewardPopupOk(); }));
}

// Applies the filter again with the difficulty the view shows now, so the received row disappears
// while the player's choice of difficulty stays.
void RaidTopRowPopups::OnClickRewardPopupOk() {
  SetRaidWait(true);
  filter.ChangeFilter(views.raidTopView->GetActiveButtonFilter());
  SetRaidWait(false);
}

}  // namespace Lumo
