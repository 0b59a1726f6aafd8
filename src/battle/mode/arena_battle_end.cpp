// The arena battle's end: who won, the finish that each mode posts, and the way to its result screen.
#include "battle/mode/arena_battle_manager.h"

#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/limited_arena_api.h"
#include "api/endpoints/pvp_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "battle/core/wait_for_animation.h"
#include "battle/data/battle_parameters.h"
#include "battle/hud/pause_panel_controller.h"
#include "battle/mode/arena_kept_finish.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/mode/kept_finish.h"
#include "battle/mode/limited_arena_finish.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/pref_store_key.h"
#include "engine/ui/ui_text.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/pvp_event_result_transition_data.h"
#include "screen/transition/pvp_result_transition_data.h"

namespace Lumo {

namespace {

using ArenaType = PvpStartParameter::ArenaType;

ArenaType CurrentArenaType() { return PvpStartParameter::Instance()->arenaType; }

// The finish was refused: its reason, and the way back to the arenas.
void LeaveBattle(const std::string& reason) {
  const auto popups = PopupManager::Instance();
  popups->SetActiveMiniLoading(false);
  popups->OpenPopupOk(EnumPopupType::Normal, reason, Localize("エラー"),
                      Unowned([] { SceneLoader::Instance()->StartChangeScene(SceneName::PvpSelect, nullptr); }));
}

}  // namespace

Shared<PvpResultTransitionData> PvpResultTransitionData::FromResponse(const PvpResultRes& res) {
  auto data = MakeShared<PvpResultTransitionData>();
  data->PvpBattleData = res.PvpBattleData;
  data->BeforePvpUserData = res.BeforePvpUserData;
  data->AfterPvpUserData = res.AfterPvpUserData;
  data->PvpBattlePointBonusList = res.PvpBattlePointBonusList;
  data->FriendPoint = res.FriendPoint;
  data->achievementMissionTitleList = res.achievementMissionTitleList;
  return data;
}

// The end.

// After the last turn the outcome goes by the HP left.
void ArenaBattleManager::TimeOut() {
  UpdateExAttackStatus();
  NowState = SceneState::Result;
  outcome.DecideByHp();
}

void ArenaBattleManager::EnemyAllDead() {
  if (pausePanelController->isRetire || isEnded) return;
  isEnded = true;
  battleEnd();
  UpdateExAttackStatus();
  NowState = SceneState::Result;
  AllyUnitManager->PlayLeaderWinVoice();
  PlayVictoryMotions(*AllyUnitManager);
  Tweens::DelayedCall(2, Guard([this] { ShowResult(true); }), true);
}

void ArenaBattleManager::AllyAllDead() {
  BattleManager::AllyAllDead();
  if (pausePanelController->isRetire) return;
  UpdateExAttackStatus();
  NowState = SceneState::Result;
  AllyUnitManager->PlayLeaderLoseVoice();
  PlayVictoryMotions(*EnemyUnitManager);
  GameOver();
}

void ArenaBattleManager::GameOver() {
  if (isEnded) return;
  isEnded = true;
  NowState = SceneState::Result;
  battleEnd();
  Tweens::DelayedCall(2, Guard([this] { ShowResult(false); }), true);
}

void ArenaBattleManager::ShowResult(bool isWin) {
  (isWin ? ResultWinAnim : ResultLoseAnim)->SetActive(true);
  StartRoutine(transitionToResultScene(isWin ? ArenaBattleStatus::ResultWinning : ArenaBattleStatus::ResultLosing));
}

Routine ArenaBattleManager::transitionToResultScene(ArenaBattleStatus status) {
  const bool isWin = status == ArenaBattleStatus::ResultWinning;
  StartRoutine(playJingle(isWin ? "jingle_battleresult_win" : "jingle_battleresult_lose", ""));
  if (isRunningInEditor) co_return;
  arenaResultParameter = nullptr;
  co_await SendFinish(status);

  const Ref<Animator> banner = isWin ? ResultWinAnim : ResultLoseAnim;
  ReleaseResultBanner(*banner);
  co_await WaitForAnimation(banner);
  NowState = SceneState::Transition;
}

// Each mode posts its own finish and opens its own result screen. The stored id is forgotten once the finish is
// answered; a refused finish leaves it for the title to close, and ends the routine. Until the outcome is known, the
// decided result is kept beside the id, so that the title sends the finish again rather than give the battle up: a
// maintenance's refusal leaves it kept, as the server never looked at the finish, and its screen takes over.
Routine ArenaBattleManager::SendFinish(ArenaBattleStatus status) {
  const auto onError = Unowned([](const Errors& errors) {
    if (AppAPIEventHandler::IsMaintenanceRefusal(errors)) return;
    for (const auto& error : errors) Debug::LogError(error->reason);
    LeaveBattle(errors.empty() ? "" : errors.front()->reason);
  });
  const auto forget = [](const char* key) {
    if (!key) return;
    Preferences::DeleteKey(key);
    Preferences::Save();
  };
  switch (CurrentArenaType()) {
    case ArenaType::ARENA_EVENT: {
      ArenaKeptFinish{status, exAttackCount}.Keep(PrefStoreChallengeCupBattleId);
      const auto answer = co_await Answer(ChallengeCupApi::Finish, onError, ArenaBattleDataId, status, exAttackCount);
      if (SettlesFinish(answer)) ArenaKeptFinish::Forget(PrefStoreChallengeCupBattleId);
      if (!answer) co_await StopRoutine();
      resultSceneName = SceneName::PvpEventResult;
      arenaResultParameter = ChallengeCupResultTransitionData::FromResponse(*answer);
      forget(PrefStoreChallengeCupBattleId);
      break;
    }
    case ArenaType::LIMITED_ARENA: {
      // After a retreat the player has no unit left standing.
      const bool isRetired = pausePanelController->isRetire;
      const int player = isRetired ? 0 : seq::Size(AllyUnitManager->GetUnitList(true));
      const int rivals = seq::Size(EnemyUnitManager->GetUnitList(true));
      // Kept until the outcome is known, so that a finish that meets a maintenance is sent again on the next visit.
      const LimitedArenaFinish finish{ArenaBattleDataId, status, player, rivals};
      finish.Keep();
      const auto answer = co_await Answer(LimitedArenaApi::FinishBattle, onError, finish.limitedArenaBattleDataId,
                                          status, player, rivals);
      if (SettlesFinish(answer)) LimitedArenaFinish::Forget();
      if (!answer) co_await StopRoutine();
      resultSceneName = SceneName::LimitedArenaResult;
      arenaResultParameter = LimitedArenaResultTransitionData::FromResponse(*answer);
      break;
    }
    default: {
      ArenaKeptFinish{status, exAttackCount}.Keep(PrefStoreBattleId);
      const auto answer = co_await Answer(PvpApi::PvpResultBattle, onError, ArenaBattleDataId, status, exAttackCount);
      if (SettlesFinish(answer)) ArenaKeptFinish::Forget(PrefStoreBattleId);
      if (!answer) co_await StopRoutine();
      resultSceneName = SceneName::PvpResult;
      arenaResultParameter = PvpResultTransitionData::FromResponse(*answer);
      forget(PrefStoreBattleId);
      break;
    }
  }
}

void ArenaBattleManager::TransitionAfterBattle() {
  if (NowState != SceneState::Transition) return;
  ReleaseBattleSounds(true);
  SceneLoader::Instance()->StartChangeScene(resultSceneName, arenaResultParameter);
}

}  // namespace Lumo
