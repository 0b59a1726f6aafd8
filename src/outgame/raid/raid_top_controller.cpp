/*
 * Lists a raid's quests and battles by tab and leads from a chosen row to the party screen. Each
 * tab change goes through LoadTab, which fetches either the challenge list or the battle records
 * and hands them to the list builder. A tapped row is checked for time, entry, daily count and CP
 * before the popup opens, and the popup's choice returns through GoToNextScene. The deck button
 * skips those checks and opens the same party screen. The wait display covers each load and must
 * be cleared on success and failure alike.
 */
#include "outgame/raid/raid_top_controller.h"

#include <algorithm>
#include <tuple>

#include "api/answer.h"
#include "api/endpoints/raid_api.h"
#include "api/retry_manager.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "battle/mode/boss_kept_finishes.h"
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

void OpenPopup(const Component& content, const std::string& title = "") {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, content.Object(), title);
}

}  // namespace

void RaidTopController::Initialize(const Shared<BaseInitialData>& data) {
  Parameter = data.As<RaidTopTransitionData>();
  // Entry without raid top data starts on the quest tab; the result screen passes the tab that
  // fits its battle.
  rows.currentTabType = Parameter ? Parameter->TabType : RaidTabType::QuestTab;
  raidTopView->SetButtonFilter(PlayerMng::Instance()->CommonFlagOptionLsd.Value->RaidDifficultyNo);
  popupFilter->Init(RaidTopFilter::FilterCategories());
  raidTopView->SetTab(rows.currentTabType);
  SceneOpenAnim();
  raidTopListView->Init();
  // The wait display is raised before the routine starts, and Open or OnRequestFailed takes it
  // down. The header below is set up without awaiting the load.
  SetRaidWait(true);
  StartRoutine(Open());

  auto& header = *HeaderFooterController::Instance();
  header.SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpUrgentQuest());
  header.ReloadHeaderData();
  header.SetPointActive(HeaderView::PtName::CP);
  // The footer's line says what the screen is for, as on every other screen.
  header.SetExplainText(
      Localize("討伐ポイントを使ってボスに挑みましょう。救援要請で、ほかの灯守と力を合わせられます。"));
  BgmCallLogic::PlayBgmGuildSelect();
  // The popup reports the chosen CP through this action, so it must be set before a row can open
  // the popup.
  popupGoToBattle->OnSelectCpBtnAction = Method(this, &RaidTopController::GoToNextScene);
}

Routine RaidTopController::Open() {
  // A battle whose finish the server has not taken yet strikes its blow first, so that the list shows it.
  co_await BossKeptFinishes::SendRaidAgain();
  // Passing true leaves the wait display up, so that Open itself clears it just before the
  // tutorial starts on a filled list.
  co_await LoadTab(true);
  SetRaidWait(false);
  if (tutorial && tutorial->IsTutorial()) {
    tutorial->Initialize();
    tutorial->PlayTutorial();
  }
}

// The wait display goes first, so it does not remain once a load has failed.
void RaidTopController::OnRequestFailed(const Errors& errors) {
  SetRaidWait(false);
  OnShowErrorPopup(errors);
}

// The quest tab lists what can be challenged, and the other tabs list battle records. The tab's
// enum value is sent to the server as a number, so renumbering RaidTabType would change the
// request.
Routine RaidTopController::LoadTab(bool isFirst) {
  if (rows.currentTabType == RaidTabType::QuestTab) {
    co_await GetRaidUserChallengeDataList();
    lists.MakeChallengeList(raidUserChallengeDataList);
  } else {
    co_await GetRaidTopData(static_cast<int>(rows.currentTabType));
    lists.MakeBattleList(raidBattleDataRecordList);
    // The filter works on the same records the list was just made from, so the chosen filter also
    // holds after a reload.
    filter.RefreshDisplayedList(raidBattleDataRecordList);
  }
  if (!isFirst) SetRaidWait(false);
}

Routine RaidTopController::GetRaidUserChallengeDataList() {
  const auto answer = co_await Answer(RaidApi::GetRaidUserChallengeDataList,
                                      Method(this, &RaidTopController::OnRequestFailed), &RetryManager::OfferRetry);
  // OnRequestFailed has handled the error; stopping here keeps the old rows and avoids reading a
  // null answer.
  if (!answer) co_await StopRoutine();
  raidUserChallengeDataList = answer->raidUserChallengeDataList;
  rows.raidRewardCount = answer->rewardCount;
}

Routine RaidTopController::GetRaidTopData(int tabType) {
  const auto answer = co_await Answer(RaidApi::GetRaidTopData, Method(this, &RaidTopController::OnRequestFailed),
                                      &RetryManager::OfferRetry, tabType);
  if (!answer) co_await StopRoutine();
  raidBattleDataRecordList = answer->raidBattleDataList;
  rows.raidRewardCount = answer->rewardCount;
}

void RaidTopController::ChangeTab(int iNo, bool reload) {
  // Numbers 1 to 4 are cast straight to the tab of that value; others, such as 0 or 7, fall back
  // to the quest tab.
  ChangeTab(iNo >= 1 && iNo <= 4 ? static_cast<RaidTabType>(iNo) : RaidTabType::QuestTab, reload);
}

void RaidTopController::ChangeTab(RaidTabType selectTabType, bool reload) {
  // Tapping the open tab does nothing unless a reload is asked for.
  if (selectTabType == rows.currentTabType && !reload) return;
  // The exchange reads and clears the flag in one step: a change made while it is set is silent,
  // and later ones play the sound.
  if (!std::exchange(isOpenFirst, false)) SeCallLogic::PlaySeCommonConfirm();
  rows.currentTabType = selectTabType;
  SetRaidWait(true);
  raidTopListView->Init();
  StartRoutine(LoadTab(false));
}

void RaidTopController::OnClickShopButton() {
  SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::ShopTop); }));
}

void RaidTopController::OnClickPlayInfo(const ClassRaidData& row) {
  // The small loading sign stays until the web view calls back.
  PopupManager::Instance()->SetActiveMiniLoading(true);
  PopupManager::Instance()->OpenWebViewPopup(
      CommonConst::WebViewUrls::RaidBossInformation() + "?raidMstId=" + std::to_string(row.iRaidMstId),
      Unowned([] { PopupManager::Instance()->SetActiveMiniLoading(false); }));
}

void RaidTopController::OnClickListBattle(const ClassRaidData& row) {
  // Only a row with a battle has a deadline to miss. The comparison is strict, so a tap at exactly
  // the limit still passes.
  if (row.iBattleDataId != 0 && ServerTimeUtility::Now() > row.dtLimitTime) {
    AlertMessageManager::Instance()->Show(Localize("制限時間が過ぎたのでエネミーが逃亡しました。"));
    return;
  }
  // Id 0 means that no battle exists for the row yet. The double entry and daily count checks
  // apply only then, so continuing a battle is never stopped by the daily limit.
  if (row.iBattleDataId == 0) {
    if (row.isEntry) {
      AlertMessageManager::Instance()->Show(
          Localize("すでに同じクエストに挑戦中です。挑戦中タブからバトルを開始できます。"));
      return;
    }
    if (row.iChallengeCount == CommonConst::RAID_CHALLENGE_MAX_COUNT) {
      AlertMessageManager::Instance()->Show(Localize("本日の挑戦回数上限に達しています。"));
      return;
    }
  }
  // CP is checked last, so recovery items are offered only for a row that could otherwise be
  // entered.
  if (!CheckValidation(row)) return;
  popupGoToBattle->SetUI({.iRaidMstId = row.iRaidMstId,
                          .iRaidStageMstId = row.iRaidStageMstId,
                          .iBattleDataId = row.iBattleDataId,
                          .iChallengeCount = row.iChallengeCount,
                          .enumDifficulty = row.enumDifficulty});
  OpenPopup(*popupGoToBattle);
}

bool RaidTopController::CheckValidation(const ClassRaidData& row) {
  // A cost below 1 is free. With a cost of 3, 3 CP passes, while 2 CP opens the item popup and
  // returns false.
  if (row.iUseCp < 1 || row.iUseCp <= RecoverTimeCalc::recoverCp()) return true;
  popupUseItem->Initialize(UseItemPopupView::EnumItemType::CP);
  // The row is recycled while the popup is open: the repeat holds its values.
  popupUseItem->SetActionUseItemClose(Guard([this, row] { OnClickListBattle(row); }));
  OpenPopup(*popupUseItem, Localize(CommonConst::CP_NAME) + "不足");
  return false;
}

void RaidTopController::GoToNextScene(const RaidTopPopupGoToBattle::ClassData& data) {
  const auto next = MakeShared<RaidPartyTransitionData>();
  next->RaidMstId = data.iRaidMstId;
  next->RaidStageMstId = data.iRaidStageMstId;
  next->BattleDataId = data.iBattleDataId;
  // The CP chosen in the popup becomes the stamina of the entry; a nonzero value puts the party
  // screen in challenge mode.
  next->UseStamina = data.iUseCp;
  next->InitParamType = "raid";
  MoveToParty(next);
}

// No CP is written into this entry, unlike in GoToNextScene, as the deck button leads to editing
// the party and not to a battle.
void RaidTopController::OnClickListDeck(const ClassRaidData& row) {
  const auto next = MakeShared<RaidPartyTransitionData>();
  next->RaidMstId = row.iRaidMstId;
  next->RaidStageMstId = row.iRaidStageMstId;
  next->BattleDataId = row.iBattleDataId;
  next->InitParamType = "raid";
  MoveToParty(next);
}

void RaidTopController::MoveToParty(const Shared<RaidPartyTransitionData>& data) {
  // The lambda holds its own share of the entry, which keeps it alive until the closing animation
  // calls back.
  SceneCloseAnim(Unowned([data] {
    // The card filter is reset before the party screen is added, so a filter set earlier does not
    // carry over into it.
    CardLogic::ResetCardFilter();
    SceneLoader::Instance()->StartAddScene(SceneName::RaidParty, data, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
  }));
}

}  // namespace Lumo
