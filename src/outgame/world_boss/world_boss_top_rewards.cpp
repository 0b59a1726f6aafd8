// The world boss top's rewards: receiving the ranking's rewards, the reward lists, and the way to the treasure box.
#include "outgame/world_boss/world_boss_top_controller.h"

#include <algorithm>

#include "api/answer.h"
#include "api/endpoints/gacha_api.h"
#include "api/endpoints/treasure_box_api.h"
#include "api/endpoints/world_boss_api.h"
#include "api/retry_manager.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/reward/present_utility.h"
#include "data/master/world_boss_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/save/temp_data_manager.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "outgame/world_boss/world_boss_top_popup_reward_list.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {

namespace {

constexpr const char* kNoReward = "受け取れる報酬はありません。";
constexpr const char* kNoTreasureBox = "この宝物庫には現在入れません";

void OpenPopup(const Component& content, const std::string& title = "") {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, content.Object(), title);
}

// The first reward row of each of the boss's score ranks, in master order.
SharedList<WorldBossScoreRankRewardMstRecord> FirstRankRewards(int worldBossMstId) {
  SharedList<WorldBossScoreRankRewardMstRecord> firsts;
  for (const auto& rank : WorldBossScoreRankMstModelRepository::Instance()->GetListByWorldBossMstId(worldBossMstId)) {
    const auto rewards = WorldBossScoreRankRewardMstModelRepository::Instance()->GetListByWorldBossScoreRankMstId(
        rank->worldBossScoreRankMstId);
    // A rank without rewards is kept as null, so the result has one element for each rank in the
    // same order. Whoever reads the list must test an element before using it.
    firsts.push_back(rewards.empty() ? nullptr : rewards.front());
  }
  return firsts;
}

}  // namespace

// Only a boss whose score ranks can give a card is held back by a full card box.
bool WorldBossTopController::IsCardBoxFullFor(int worldBossMstId) const {
  const auto firsts = FirstRankRewards(worldBossMstId);
  const bool givesCard = seq::Any(firsts, [](const auto& reward) { return reward && reward->presentType == "card"; });
  return givesCard && CardLogic::IsOverPossessionCardNum();
}

void WorldBossTopController::OpenCardBoxPopup() {
  popupCardMax->Initialize();
  OpenPopup(*popupCardMax);
}

// Looks up the period, the band and its rewards in the master before anything is sent, so that
// missing master data or a full card box ends the tap without a request to the server.
void WorldBossTopController::OnClickReceiveReward(const Row& row) {
  // CenteredRow gives null when the carousel has no entry at its target.
  if (!row) return;
  const auto& data = row->GetData();
  if (!data.recOpenData || !data.isReward) return QuestScreen::Toast(Localize(kNoReward));
  const DateTime start = data.recOpenData->startTime;
  // The ranking period is chosen by when the boss opened, not by the present time. The start
  // counts and the close does not, so an opening exactly at the moment when one period closes and
  // the next starts matches only the later one.
  const auto rankings = seq::Where(WorldBossRankingMstModelRepository::Instance()->allRecordList(), [&](const auto& r) {
    return r->startTime <= start && start < r->closeTime && r->valid == 1;
  });
  // A band's ranking is its last place, and the first match wins, so this relies on the master
  // listing bands from the best place down. With bands of 1, 10 and 100, place 7 falls into 10,
  // and place 101 finds none and ends in the log.
  const auto band = seq::Find(rankings, [&](const auto& r) { return r->ranking >= data.iRanking; });
  if (!band) {
    return Debug::LogError(
        Format("[Mstエラー]WorldBossRankingMstが存在しません。startTime:{0}", ToText(start, "yyyy/MM/dd HH:mm:ss")));
  }
  const auto rewards = WorldBossRankingRewardMstModelRepository::Instance()->GetListByRankingMstId(
      band->worldBossRankingMstId, data.iWorldBossMstId);
  if (rewards.empty()) {
    return Debug::LogError(Format("[Mstエラー]WorldBossRankingRewardMstが存在しません。worldBossRankingMstId:{0}",
                                  band->worldBossRankingMstId));
  }
  const auto card = seq::Find(rewards, [](const auto& reward) { return reward->presentType == "card"; });
  // Unlike IsCardBoxFullFor, which looks at the first reward of each score rank, this looks
  // through the whole reward list of the player's band.
  if (card && CardLogic::IsOverPossessionCardNum()) return OpenCardBoxPopup();
  StartRoutine(ReceiveRankingReward(row, rankings));
}

// The parameters are taken by value because the routine goes on after OnClickReceiveReward has
// returned; references to that method's locals would dangle after the first wait.
Routine WorldBossTopController::ReceiveRankingReward(Row row, SharedList<WorldBossRankingMstRecord> rankings) {
  // The id is copied before the wait, since the row may be destroyed while the answer is on its
  // way. For the same reason row is tested again near the end.
  const int worldBossMstId = row->GetData().iWorldBossMstId;
  QuestScreen::SetBusy(true);
  const auto answer =
      co_await Answer(WorldBossApi::ReceiveRankingReward, kErrorsHere, row->GetData().recOpenData->worldBossOpenDataId);
  // ShowRefusal also frees the screen that SetBusy took, so there is no Release here. The routine
  // has to stop at this point, because everything below reads the answer.
  if (!answer) {
    ShowRefusal(answer.errors);
    co_await StopRoutine();
  }
  // A place of 0 without an error text means that nothing was ranked: the screen is freed, and no
  // message appears.
  if (answer->error.empty() && answer->ownRanking == 0) co_return QuestScreen::Release();
  if (!answer->error.empty()) {
    QuestScreen::Toast(answer->error);
  } else {
    // The lines are built from the place in the answer rather than the one shown in the row, so
    // the text follows the server if the two differ. A reward with num 3 reads as its name
    // followed by "x3".
    std::string body;
    // A place that no band covers, or a band without rewards, gives no lines.
    if (const auto band = seq::Find(rankings, [&](const auto& r) { return r->ranking >= answer->ownRanking; })) {
      for (const auto& reward : WorldBossRankingRewardMstModelRepository::Instance()->GetListByRankingMstId(
               band->worldBossRankingMstId, worldBossMstId)) {
        body += Localize("{0}x{1}を受け取りました。\n",
                         PresentUtility::GetNameByPresentTypeAndId(reward->presentType, reward->objectId), reward->num);
      }
    }
    // This note can be the whole text: when no band gave a line but presents were sent to the box,
    // body is no longer empty and the popup opens instead of the toast.
    if (answer->rewardItemList && !answer->rewardItemList->presentDataList.empty())
      body += Localize("\n所持数上限に達した報酬はプレゼントボックスに送りました。");
    if (body.empty()) {
      QuestScreen::Toast(Localize(kNoReward));
    } else {
      PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, body, Localize("報酬受け取り"));
    }
  }
  // The reward may hold hammers: the panel and its door's badge count what is held now.
  CountTreasureBoxPoints();
  // With isReward cleared, another tap on the button stops at the toast in OnClickReceiveReward.
  // The flag has to change before SetUI draws the row from the same data, and OnFinishScroll then
  // brings the panel up to date, after the points have been counted again.
  if (row) {
    row->GetData().isReward = false;
    row->SetUI(row->GetData());
    OnFinishScroll(row);
  }
  QuestScreen::Release();
}

void WorldBossTopController::OnClickRewardInfo(const Row& row) {
  if (!row) return;
  const int worldBossMstId = row->GetData().iWorldBossMstId;
  // Gathers one line for each score rank that has rewards. Only a rank's first reward row is
  // shown, so a first row with num 3 gives "3 P" whatever the other rows hold.
  std::vector<WorldBossTopPopupRewardList::Entry> entries;
  for (const auto& rank : WorldBossScoreRankMstModelRepository::Instance()->GetListByWorldBossMstId(worldBossMstId)) {
    const auto rewards = WorldBossScoreRankRewardMstModelRepository::Instance()->GetListByWorldBossScoreRankMstId(
        rank->worldBossScoreRankMstId);
    // A rank without reward rows has nothing to offer.
    if (rewards.empty()) continue;
    entries.push_back({FormatUtility::ToStringNumber(rank->score) + Localize("以上"),
                       FormatUtility::ToStringNumber(rewards.front()->num) + " P"});
  }
  popupRewardList->SetUI(entries);
  OpenPopup(*popupRewardList);
}

void WorldBossTopController::OnClickPlayInfo(const Row& row) {
  if (!row) return;
  const std::string address = CommonConst::WebViewUrls::RootUrl() +
                              "dungeon/?from=ingame?worldBossMstId=" + ToText(row->GetData().iWorldBossMstId);
  // The spinner goes on before the page is requested, and the callback handed to the popup takes
  // it off again.
  QuestScreen::SetSpinner(true);
  PopupManager::Instance()->OpenWebViewPopup(address, Unowned([] { QuestScreen::SetSpinner(false); }));
}

void WorldBossTopController::OnClickToTreasureBox(const Ref<WorldBossInfoView>& panel) {
  const auto& info = panel->GetData();
  // The door is decided by the flag already in the panel's data, so the tap agrees with what the
  // panel was last filled with.
  if (!info.isActiveTreasureBox) return QuestScreen::Toast(kNoTreasureBox);
  const auto boss = WorldBossMstModelRepository::Instance()->GetByBossMstId(info.iWorldBossMstId);
  if (!boss) return QuestScreen::Toast(kNoTreasureBox);
  // The next screen receives the boss's schedule id with the three master lists that this
  // controller keeps. The player's own box records are not among them.
  const auto data = MakeShared<TreasureBoxTransitionData>(boss->treasureBoxScheduleMstId, treasureBoxMstRecords,
                                                          treasureBoxScheduleMstRecords, treasureBoxOpenItemMstRecords);
  QuestScreen::Leave(*this, SceneName::TreasureBox, data);
}

}  // namespace Lumo
