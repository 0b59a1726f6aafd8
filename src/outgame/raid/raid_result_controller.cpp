/*
 * Shows the outcome of a raid battle and lets its owner ask for help while the boss still stands.
 * Initialize checks the transition data, and SetUI turns the battle record and its masters into
 * one ClassData, from which the view picks its winning or losing objects. A rescue request runs
 * from a button through a confirming popup to the server, and its answer updates the icon and
 * buttons in place. Without usable data, control goes to the raid top. The loading flag on
 * SceneLoader is raised on entry and lowered before leaving.
 */
#include "outgame/raid/raid_result_controller.h"

#include "api/answer.h"
#include "api/endpoints/raid_api.h"
#include "base/format.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/master/enemy_repositories.h"
#include "data/master/raid_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/raid/raid_wait.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/raid_transition_data.h"

namespace Lumo {

using RaidConst::RaidStatus;

// The view.

void RaidResultView::SetUI(const ClassData& data) {
  for (const auto& object : objWin) object->SetActive(data.isWin);
  for (const auto& object : objLose) object->SetActive(!data.isWin);
  SetInfo(data);
  // The missions are opened last, over a result that is already filled in.
  if (data.isMission) PopupManager::Instance()->OpenMission(data.strMission);
}

void RaidResultView::SetInfo(const ClassData& data) {
  // The boss figures and the rescue controls belong to a lost battle, so a win leaves them
  // untouched.
  if (data.isWin) return;
  ShowRaidBoss(*enemyInfoView, *raidInfoView, data.boss);
  // Only the owner sees either control, and never both: status challenge gives the buttons, rescue
  // or friendRescue gives the icon. A helper in the same battle gets neither.
  const bool isRescued = data.enumStatus == RaidStatus::rescue || data.enumStatus == RaidStatus::friendRescue;
  SetActiveHelpIcon(data.isOwner && isRescued);
  SetActiveHelpBtn(data.isOwner && data.enumStatus == RaidStatus::challenge);
}

void RaidResultView::SetActiveHelpIcon(bool isActive) { raidInfoView->SetActiveHelpRequest(isActive); }

void RaidResultView::SetActiveHelpBtn(bool isActive) {
  objHelpAllBtn->SetActive(isActive);
  objHelpFriendBtn->SetActive(isActive);
}

void RaidResultView::PlayConformSE() { MdwSoundMng::Instance()->PlaySe("common", "se_confirm"); }

// The controller.

void RaidResultController::BeforeInit() {
  BaseController::BeforeInit();
  // The view stays hidden until SetUI has data for it, so the layout's unfilled state is not
  // shown.
  view->Object()->SetActive(false);
}

void RaidResultController::Initialize(const Shared<BaseInitialData>& data) {
  const auto parameter = data.As<RaidResultTransitionData>();
  // Everything after this check, the click handlers included, reads Parameter->BattleData without
  // testing it again.
  if (!parameter || !parameter->BattleData) {
    Parameter = nullptr;
    SceneLoader::Instance()->StartChangeScene(SceneName::RaidTop, MakeShared<BaseInitialData>());
    return;
  }
  Parameter = parameter;
  BgmCallLogic::PlayBgmBattleResult();
  headeName = Localize("マルチバトル");
  HeaderFooterController::Instance()->HeaderHooterActive(false);
  setSceneHeaderActive(true);
  SetUI();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

// A battle whose masters are missing cannot be shown, so the raid top takes over.
void RaidResultController::SetUI() {
  const RaidBattleDataRecord& battle = *Parameter->BattleData;
  const auto raid = RaidMstModelRepository::Instance()->GetByMstId(battle.raidMstId);
  const auto stage = RaidStageMstModelRepository::Instance()->GetByRaidStageMstId(battle.raidStageMstId);
  // When both masters are missing, only the raid is logged; either one alone is enough to give up
  // the screen.
  if (!raid) {
    Debug::LogError(Format("【Mstエラー】RaidMstのマスタデータが存在しません。raidMstId:{0}", battle.raidMstId));
  } else if (!stage) {
    Debug::LogError(
        Format("【Mstエラー】RaidStageMstのマスタデータが存在しません。raidStageMstId:{0}", battle.raidStageMstId));
  }
  if (!raid || !stage) {
    setSceneHeaderActive(false);
    SceneLoader::Instance()->StartChangeScene(SceneName::RaidTop, MakeShared<BaseInitialData>());
    return;
  }
  // A missing tribe is only logged, since nothing below reads that master.
  if (!EnemyTribeMstModelRepository::Instance()->GetMstById(raid->bossEnemyTribe))
    Debug::LogError(
        Format("【Mstエラー】EnemyTribeMstのマスタデータが存在しません。EnemyTribeMstId:{0}", raid->bossEnemyTribe));
  const int userId = UserDataModelRepository::Instance()->GetUserData()->userId;
  const auto& missions = Parameter->achievementMissionTitleList;
  // Remaining HP of exactly 0 counts as a win: 0 gives isWin true, 1 gives false. Without an enemy
  // master the name is empty and the maximum HP 0, yet the result is still shown.
  const RaidResultView::ClassData data{
      .isWin = battle.bossEnemyRemnantHp == 0,
      .boss = {.strEnemyName = battle.raidEnemyMst ? battle.raidEnemyMst->name : "",
               .strBossIconPath = raid->bossEnemyIcon,
               .strBossAttribute = raid->attribute,
               .iHp = battle.bossEnemyRemnantHp,
               .iHpMax = battle.raidEnemyMst ? battle.raidEnemyMst->hp : 0,
               .dateTimeLimit = battle.closeTime,
               .enumDifficulty = stage->GetRaidDifficulty()},
      .iBossEnemyMstId = battle.bossEnemyMstId,
      .enumStatus = battle.GetRaidStatus(),
      .isOwner = battle.ownerUserId == userId,
      .isMission = !missions.empty(),
      .strMission = missions,
  };
  view->Object()->SetActive(true);
  view->SetUI(data);
}

void RaidResultController::OnClickHelpCallAll() {
  setSceneHeaderActive(false);
  OnClickHelpCall(CommonConst::RAID_REQUEST_RESCUE_ALL);
}

void RaidResultController::OnClickHelpCallFriend() {
  setSceneHeaderActive(false);
  OnClickHelpCall(CommonConst::RAID_REQUEST_RESCUE_FRIEND);
}

// Both rescue buttons end here. The target chooses the words of the question and is passed on to
// the server unchanged.
void RaidResultController::OnClickHelpCall(int target) {
  const std::string who =
      target == CommonConst::RAID_REQUEST_RESCUE_ALL ? Localize("みんな") : Localize("フレンド&フォロワー");
  // The id is copied now and captured by value, so the request names the battle the question was
  // asked about.
  const int64_t battleId = Parameter->BattleData->raidBattleDataId;
  const auto onAnswer = [this](const Shared<SendRaidBattleRescueRes>& res) {
    SetRaidWait(false);
    // A request can be answered and still fail. The server's text is then shown and the buttons
    // remain, so the player can ask again.
    if (!res->isSuccess) return AlertMessageManager::Instance()->Show(res->error);
    AlertMessageManager::Instance()->Show(Localize("救援要請しました。"));
    // The view is switched by hand to what SetInfo would show for a rescued battle, because the
    // record in Parameter keeps its old status.
    view->SetActiveHelpIcon(true);
    view->SetActiveHelpBtn(false);
  };
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, Localize("{0}へ救援要請を\n出しますか？", who),
                                          Localize("救援要請"), Guard([this, battleId, target, onAnswer] {
                                            // The wait display starts only when the player agrees,
                                            // so declining leaves nothing to clear.
                                            SetRaidWait(true);
                                            StartRoutine(SendRaidBattleRescue(Guard(onAnswer), battleId, target));
                                          }));
  setSceneHeaderActive(false);
}

// The wait display ends on one of two paths: the error handler clears it when the request is
// refused, and the callback clears it when an answer arrives. A null answer therefore skips the
// callback.
Routine RaidResultController::SendRaidBattleRescue(Callback<void(const Shared<SendRaidBattleRescueRes>&)> callback,
                                                   int64_t raidBattleDataId, int target) {
  Answer rescue(RaidApi::SendRaidBattleRescue, Unowned([](const Errors&) { SetRaidWait(false); }), raidBattleDataId,
                target);
  setSceneHeaderActive(false);
  const auto answer = co_await rescue;
  if (answer) callback(answer.response);
}

void RaidResultController::OnClickToRaidTop() {
  const auto top = MakeShared<RaidTopTransitionData>();
  // The tab follows the same test as isWin: a boss at 0 HP leads to ResultTab, one with 500 left
  // to ChallengeTab, where the battle can be continued.
  top->TabType = Parameter->BattleData->bossEnemyRemnantHp == 0 ? RaidConst::RaidTabType::ResultTab
                                                                : RaidConst::RaidTabType::ChallengeTab;
  setSceneHeaderActive(false);
  SceneLoader::Instance()->StartChangeScene(SceneName::RaidTop, top);
}

// The flag belongs to the shared SceneLoader and outlives this screen, so the ways out of a shown
// result lower it before changing scene.
void RaidResultController::setSceneHeaderActive(bool on) {
  SceneLoader::Instance()->IsCommonAndHeaderFooterLoading = on;
}

}  // namespace Lumo
