/*
 * Loads the world-boss top screen and decides where its buttons lead. On entry one routine fetches
 * the treasure boxes, then the bosses, and only then opens the scene, because centring a row
 * combines that row's data with the box totals kept in treasureBoxInfoList. The three buttons
 * share one path: they copy the panel's data, have the server initialize the boss's deck, and
 * continue in a callback to the friend or party screen. The busy state is set before the requests,
 * and each way out has to release it.
 */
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
#include "battle/mode/boss_kept_finishes.h"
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

bool IsOpenNow(const Shared<WorldBossOpenDataRecord>& opening) {
  const DateTime now = ServerTimeUtility::Now();
  // The start belongs to the opening and the close does not: at exactly closeTime the boss is
  // already shut. A missing record counts as shut.
  return opening && opening->startTime <= now && now < opening->closeTime;
}

}  // namespace

void WorldBossTopController::ShowRefusal(const Errors& errors) {
  // Released before the toast, so that a refusal does not leave the screen busy. Only the first
  // error is shown, and an empty list shows nothing.
  QuestScreen::Release();
  if (!errors.empty()) QuestScreen::Toast(errors.front()->reason);
}

void WorldBossTopController::Initialize(const Shared<BaseInitialData>&) {
  // The entry data is not used; loading runs on in the routine while the music starts at once.
  StartRoutine(Initializing());
  BgmCallLogic::PlayBgmGuildSelect();
}

Routine WorldBossTopController::Initializing() {
  QuestScreen::SetBusy(true);
  // The next lines use the header's instance directly, so the routine waits until one exists.
  co_await Until([] { return HeaderFooterController::HasInstance(); });
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpSearchQuest());
  HeaderFooterController::Instance()->ReloadHeaderData();
  // A battle whose finish the server has not taken yet records its score first, so that the screen shows it.
  co_await BossKeptFinishes::SendLabyrinthAgain();
  // The first row's centring reads the boxes, so they come before the list.
  co_await SetupTreasureBoxInfoList();
  co_await SetupWorldBossList();
  co_await QuestScreen::LoadQueuedImages();
  // The waits above can span many frames, and the view may be gone by the time they end.
  if (!sceneView) co_return;
  sceneView->LoadImageLoader();
  SceneOpenAnim();
  QuestScreen::Release();
  if (tutorial->IsTutorial()) {
    tutorial->Initialize();
    tutorial->PlayTutorial();
  }
  sceneView->HideLabyrinthBadge();
}

Routine WorldBossTopController::SetupTreasureBoxInfoList() {
  // One container is filled by two requests, and the rows are kept in the fields only after both
  // were answered, so CountTreasureBoxPoints works on a matching set.
  const auto joined = MakeShared<TreasureBoxResData>();
  co_await GetTreasureBoxIndex(joined);
  treasureBoxScheduleMstRecords = joined->TreasureBoxScheduleMstList;
  treasureBoxMstRecords = joined->TreasureBoxMstList;
  treasureBoxOpenItemMstRecords = joined->TreasureBoxOpenItemMstList;
  treasureBoxUserDataRecords = joined->TreasureBoxUserDataList;
  CountTreasureBoxPoints();
}

// Works out, for each box the player has data for, the damage the owned hammers could deal and the
// hit points left. With 3 hammers of attack 10 and 2 of attack 50 the first number is 130; a box
// of 500 hp that has taken 400 has 100 left, so it can be opened.
void WorldBossTopController::CountTreasureBoxPoints() {
  std::vector<TreasureBoxInfo> infos;
  for (const auto& door : treasureBoxUserDataRecords) {
    const auto box = seq::Find(treasureBoxMstRecords,
                               [&](const auto& row) { return row->treasureBoxMstId == door->treasureBoxMstId; });
    if (!box) {
      Debug::LogError(Format("Not Exist TreasureBoxMst: TreasureBoxMstId={0}", door->treasureBoxMstId));
      // A player row without a master row is logged and left out; the other boxes are still
      // counted.
      continue;
    }
    int64_t target = 0;
    for (const auto& hammer : treasureBoxOpenItemMstRecords) {
      if (hammer->treasureBoxMstId != box->treasureBoxMstId) continue;
      const auto owned = ItemDataModelRepository::Instance()->GetByItemMstId(hammer->itemMstId);
      // Summed in 64 bits, because count times attack can exceed an int; the total is cut to
      // INT32_MAX when stored below. An item the player does not own adds 0.
      target += int64_t{owned ? owned->num : 0} * hammer->attack;
    }
    infos.emplace_back(box->treasureBoxScheduleMstId, static_cast<int>(std::min<int64_t>(target, INT32_MAX)),
                       box->hp - door->totalDamage);
  }
  // The list is replaced as a whole, so counting again does not pile up duplicates.
  treasureBoxInfoList = std::move(infos);
}

// The gacha index supplies the schedules, boxes and hammers, and the treasure-box index the
// player's damage. The container is passed by value as a shared handle, so the routine keeps it
// alive across its waits.
Routine WorldBossTopController::GetTreasureBoxIndex(Shared<TreasureBoxResData> into) {
  const auto index = co_await Answer(GachaApi::GetGachaIndex, kErrorsHere);
  if (!index) {
    ShowRefusal(index.errors);
    co_await StopRoutine();
  }
  into->TreasureBoxScheduleMstList = index->TreasureBoxScheduleMstList;
  into->TreasureBoxMstList = index->TreasureBoxMstList;
  into->TreasureBoxOpenItemMstList = index->TreasureBoxOpenItemMstList;
  const auto boxes = co_await Answer(TreasureBoxApi::GetTreasureBoxIndex, kErrorsHere);
  if (!boxes) {
    ShowRefusal(boxes.errors);
    co_await StopRoutine();
  }
  into->TreasureBoxUserDataList = boxes->treasureBoxUserDataList;
}

Routine WorldBossTopController::SetupWorldBossList() {
  recWorldBossMstList = WorldBossMstModelRepository::Instance()->allRecordList();
  const auto top = co_await Answer(WorldBossApi::GetWorldBossTopData, kErrorsHere, &RetryManager::OfferRetry);
  if (!top) {
    // Unlike the treasure-box requests, this one passes OfferRetry and shows no toast of its own;
    // it only gives up the busy state.
    QuestScreen::Release();
    co_await StopRoutine();
  }
  // The count runs over all bosses together: 2 challenges on one and 1 on another give 3, and
  // every row carries that 3 against its own boss's limit. An entry without player data adds
  // nothing.
  int challengesToday = 0;
  for (const auto& entry : top->current) {
    if (entry->worldBossUserData) challengesToday += entry->worldBossUserData->challengeCount;
  }
  std::vector<WorldBossListPrefab::ClassSceneList> rows;
  for (const auto& boss : seq::SortedBy(recWorldBossMstList, [](const auto& row) { return row->sortNum; }))
    rows.push_back(MakeViewData(*boss, *top, challengesToday));
  sceneView->MakeList(rows);
  // Centring comes after MakeList, as it needs a row to centre, and it leads to the info panel
  // being filled for the first boss.
  sceneView->SetUICenterTarget(0);
}

WorldBossListPrefab::ClassSceneList WorldBossTopController::MakeViewData(const WorldBossMstRecord& boss,
                                                                         const WorldBossTopDataRes& top,
                                                                         int challengesToday) const {
  WorldBossListPrefab::ClassSceneList row;
  row.iWorldBossMstId = boss.worldBossMstId;
  row.iAp = boss.stamina;
  row.iRecommendLv = boss.recommendLevel;
  row.strName = boss.title;
  row.iUnderWayMax = boss.challengeableCount;
  row.strSceneDetailPath = strSceneDetailImagePath + Format("{0}.png", boss.worldBossMstId);
  row.strSceneIconPath = strSceneIconImagePath + Format("{0}.png", boss.worldBossMstId);
  row.iWave = seq::Size(WorldBossBattleMstModelRepository::Instance()->GetByworldBossMstId(boss.worldBossMstId));
  // A boss without battles is only logged; its row is made with 0 waves.
  if (row.iWave == 0)
    Debug::LogError(Format("Not found WorldBossBattleMstRecord. WorldBossMstId={0}", boss.worldBossMstId));
  const auto entry =
      seq::Find(top.current, [&](const auto& each) { return each->worldBossMstId == boss.worldBossMstId; });
  if (entry) {
    row.recOpenData = entry->worldBossOpenData;
    if (const auto& user = entry->worldBossUserData) {
      row.iDamage = user->maxScore;
      // Receivable while the reward window is on and the player has not taken it.
      const DateTime now = ServerTimeUtility::Now();
      // Both ends of the reward window are included, unlike the opening, which excludes its close
      // time.
      row.isReward = !user->isReceived && row.recOpenData && row.recOpenData->canReceiveStartTime <= now &&
                     now <= row.recOpenData->canReceiveCloseTime;
    }
  }
  row.iUnderWay = challengesToday;
  // With no entry for this boss the optional list stays unset, and the transitions later turn that
  // into an empty list.
  if (const auto weak =
          seq::Find(top.attributeList, [&](const auto& each) { return each->worldBossMstId == boss.worldBossMstId; }))
    row.iAdvantageAttributeList = weak->weaknessAttributeList;
  row.isOpen = IsOpenNow(row.recOpenData);
  return row;
}

// Fills the info panel for the row that came to rest in the centre, adding the treasure-box
// numbers that the row itself does not hold.
void WorldBossTopController::OnFinishScroll(const Row& row) {
  if (!row) return;
  const auto& data = row->GetData();
  WorldBossInfoView::ClassSceneInfo info{.recOpenData = data.recOpenData,
                                         .iWorldBossMstId = data.iWorldBossMstId,
                                         .strTitle = data.strName,
                                         .iAp = data.iAp,
                                         .iWave = data.iWave,
                                         .iRecommendLv = data.iRecommendLv,
                                         .iUnderWay = data.iUnderWay,
                                         .iUnderWayMax = data.iUnderWayMax,
                                         .iDamage = data.iDamage,
                                         .iRanking = data.iRanking,
                                         .strSceneDetailPath = data.strSceneDetailPath,
                                         .strSceneIconPath = data.strSceneIconPath,
                                         .isOpen = data.isOpen,
                                         .isReward = data.isReward,
                                         .iAdvantageAttributeList = data.iAdvantageAttributeList};
  const auto boss = WorldBossMstModelRepository::Instance()->GetByBossMstId(data.iWorldBossMstId);
  // A boss without a master row gets schedule 0; if no box has that schedule, the error below is
  // logged.
  const int scheduleId = boss ? boss->treasureBoxScheduleMstId : 0;
  const auto box = std::ranges::find_if(
      treasureBoxInfoList, [&](const TreasureBoxInfo& each) { return each.TreasureScheduleMstId() == scheduleId; });
  if (box != treasureBoxInfoList.end()) {
    info.iPointNum = box->TargetPointNum();
    info.isActiveTreasureBox = true;
    // The badge means the owned hammers are enough to finish the box: 130 points against 100 left
    // shows it, 90 does not.
    info.isShownTreasureBoxBadge = box->TargetPointNum() >= box->OpenPointNum();
  } else {
    // The panel is still shown in this case, with its box fields left at their defaults.
    Debug::LogError(Format("Not Exist TreasureBoxData: TreasureBoxScheduleMstId={0}", scheduleId));
  }
  row->GetData().isReward = info.isReward;
  row->SetUI(row->GetData());
  sceneView->SetUIInfo(info);
}

void WorldBossTopController::OnClickJudgement(const Ref<WorldBossInfoView>& panel) {
  // Copied before the request, so the callback acts on the boss that was tapped even if the panel
  // shows another one by then.
  const auto info = panel->GetData();
  const auto then = Guard([this, panel, info] {
    QuestScreen::Release();
    // A boss that is not open leads to the party screen, with no check of the limit, stamina or
    // card box.
    if (!info.isOpen) return GoToParty(info);
    // The limit is tested after the deck request here, while OnConfirm tests it before sending
    // anything. With a limit of 3, the third challenge of the day is the last to pass.
    if (info.iUnderWay >= info.iUnderWayMax)
      return QuestScreen::Toast(Format("これ以上挑戦できません。迷宮への挑戦は1日{0}回までです。", info.iUnderWayMax));
    if (CheckValidation(panel)) GoToFriend(info);
  });
  StartRoutine(InitializeWorldBossDeck(then, info.iWorldBossMstId));
}

void WorldBossTopController::OnConfirm(const Ref<WorldBossInfoView>& panel) {
  const auto info = panel->GetData();
  // Refused at once when the day's challenges are used up, so no deck request is sent. The limit
  // is applied only while the boss is open.
  if (info.isOpen && info.iUnderWay >= info.iUnderWayMax) {
    return QuestScreen::Toast(
        Format("これ以上挑戦できません。{0}への挑戦は1日{1}回までです。", info.strTitle, info.iUnderWayMax));
  }
  const auto then = Guard([this, panel, info] {
    QuestScreen::Release();
    if (CheckValidation(panel)) GoToFriend(info);
  });
  StartRoutine(InitializeWorldBossDeck(then, info.iWorldBossMstId));
}

void WorldBossTopController::OnEditPary(const Ref<WorldBossInfoView>& panel) {
  const auto info = panel->GetData();
  // Editing the party spends nothing, so neither the limit nor CheckValidation stands in the way.
  const auto then = Guard([this, info] {
    QuestScreen::Release();
    GoToParty(info);
  });
  StartRoutine(InitializeWorldBossDeck(then, info.iWorldBossMstId));
}

void WorldBossTopController::GoToFriend(const WorldBossInfoView::ClassSceneInfo& info) {
  const auto data = MakeShared<WorldBossFriendTransitionData>();
  data->InitParamType = "worldBoss";
  data->RecOpenData = info.recOpenData;
  // The weakness list is optional, and the next screen gets an empty list when the server named
  // none.
  data->AdvantageAttributeList = info.iAdvantageAttributeList.value_or(std::vector<int>{});
  data->UseStamina = info.iAp;
  data->worldBossMstId = info.iWorldBossMstId;
  QuestScreen::Leave(*this, SceneName::QuestFriend, data);
}

void WorldBossTopController::GoToParty(const WorldBossInfoView::ClassSceneInfo& info) {
  const auto data = MakeShared<WorldBossPartyTransitionData>();
  data->InitParamType = "WorldBossFriendController";
  data->WorldBossMstId = info.iWorldBossMstId;
  data->AdvantageAttributeList = info.iAdvantageAttributeList.value_or(std::vector<int>{});
  // Done before leaving, so a card filter set on another screen does not hide cards in the party
  // screen.
  CardLogic::ResetCardFilter();
  QuestScreen::Leave(*this, SceneName::WorldBossParty, data);
}

// Calls then only when the server has accepted. On success the busy state is still on, so each
// callback has to begin with Release; on failure it is released here and the player stays on this
// screen.
Routine WorldBossTopController::InitializeWorldBossDeck(Callback<> then, int worldBossMstId) {
  QuestScreen::SetBusy(true);
  const auto answer =
      co_await Answer(WorldBossApi::InitializeWorldBossDeck, kErrorsHere, &RetryManager::OfferRetry, worldBossMstId);
  if (!answer) {
    QuestScreen::Release();
    co_await StopRoutine();
  }
  then();
}

void WorldBossTopController::HideLabyrinthBadge(const Ref<WorldBossInfoView>& panel) {
  const auto& info = panel->GetData();
  // The badge can go only when the open boss has no challenge left today. While one remains, this
  // returns without touching it.
  if (!info.isOpen || info.iUnderWay < info.iUnderWayMax) return;
  const bool canOpenAny = seq::Any(
      treasureBoxInfoList, [](const TreasureBoxInfo& box) { return box.TargetPointNum() >= box.OpenPointNum(); });
  // A box that can still be opened keeps the badge, even with all challenges used. This method
  // only clears the flag and never sets it.
  if (!canOpenAny) TempDataManager::Instance()->SetLabyrinthExplorationRedBadge(false);
}

bool WorldBossTopController::CheckValidation(const Ref<WorldBossInfoView>& panel) {
  // Stamina is checked before the card box. The callback handed to CheckAp starts again from
  // OnClickJudgement, also when the check came from OnConfirm, so the deck request and all checks
  // are repeated.
  if (!popupUseItem->CheckAp(panel->GetData().iAp, Guard([this, panel] { OnClickJudgement(panel); }))) return false;
  if (IsCardBoxFullFor(panel->GetData().iWorldBossMstId)) {
    OpenCardBoxPopup();
    return false;
  }
  return true;
}

}  // namespace Lumo
