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
#include "battle/mode/arena_kept_finish.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/mode/kept_finish.h"
#include "battle/mode/limited_arena_finish.h"
#include "battle/voice/leader_voices.h"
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

// The outcome is set: its finish is kept at once, before the second and the banner that follow.
void ArenaBattleManager::KeepOutcome(const BattleDecision& decision) {
  UpdateExAttackStatus();
  KeepFinish(decision.result == BattleResult::Won ? ArenaBattleStatus::ResultWinning : ArenaBattleStatus::ResultLosing);
}

void ArenaBattleManager::EnemyAllDead() {
  outcome.battleEnd();
  NowState = SceneState::Result;
  PlayLeaderWinVoice(*AllyUnitManager);
  PlayVictoryMotions(*AllyUnitManager);
  Tweens::DelayedCall(2, Guard([this] { ShowResult(true); }), true);
}

void ArenaBattleManager::AllyAllDead() {
  UpdateExAttackStatus();
  NowState = SceneState::Result;
  PlayLeaderLoseVoice(*AllyUnitManager);
  PlayVictoryMotions(*EnemyUnitManager);
  GameOver();
}

void ArenaBattleManager::GameOver() {
  NowState = SceneState::Result;
  outcome.battleEnd();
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
  co_await SendFinish();

  const Ref<Animator> banner = isWin ? ResultWinAnim : ResultLoseAnim;
  ReleaseResultBanner(*banner);
  co_await WaitForAnimation(banner);
  NowState = SceneState::Transition;
}

// The finish is kept from the moment the outcome is decided, until the outcome is known to the server: a battle
// whose client is killed before its finish goes, or whose finish meets a maintenance, a refusal or no answer, was
// decided, and the title and the mode's screen send that finish again in the place of the quit.
void ArenaBattleManager::KeepFinish(ArenaBattleStatus status) {
  if (isRunningInEditor) return;
  switch (CurrentArenaType()) {
    case ArenaType::ARENA_EVENT:
      arenaFinish = {status, exAttackCount};
      arenaFinish.Keep(PrefStoreChallengeCupBattleId);
      break;
    case ArenaType::LIMITED_ARENA: {
      // After a retreat the player has no unit left standing.
      const int player = outcome.IsRetreat() ? 0 : seq::Size(AllyUnitManager->GetUnitList(true));
      limitedFinish = {ArenaBattleDataId, status, player, seq::Size(EnemyUnitManager->GetUnitList(true))};
      limitedFinish.Keep();
      break;
    }
    default:
      arenaFinish = {status, exAttackCount};
      arenaFinish.Keep(PrefStoreBattleId);
      break;
  }
}

// Each mode posts its own finish, as kept, and opens its own result screen. The stored id is forgotten once the
// finish is answered; a refused finish leaves it for the title to close, and ends the routine. A maintenance's
// refusal leaves the finish kept, as the server never looked at it, and its screen takes over.
Routine ArenaBattleManager::SendFinish() {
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
      const auto answer = co_await Answer(ChallengeCupApi::Finish, onError, ArenaBattleDataId, arenaFinish.status,
                                          arenaFinish.exAttackCount);
      if (SettlesFinish(answer)) ArenaKeptFinish::Forget(PrefStoreChallengeCupBattleId);
      if (!answer) co_await StopRoutine();
      resultSceneName = SceneName::PvpEventResult;
      arenaResultParameter = ChallengeCupResultTransitionData::FromResponse(*answer);
      forget(PrefStoreChallengeCupBattleId);
      break;
    }
    case ArenaType::LIMITED_ARENA: {
      const LimitedArenaFinish& finish = limitedFinish;
      const auto answer = co_await Answer(LimitedArenaApi::FinishBattle, onError, finish.limitedArenaBattleDataId,
                                          finish.status, finish.playerAliveUnitNum, finish.opponentAliveUnitNum);
      if (SettlesFinish(answer)) LimitedArenaFinish::Forget();
      if (!answer) co_await StopRoutine();
      resultSceneName = SceneName::LimitedArenaResult;
      arenaResultParameter = LimitedArenaResultTransitionData::FromResponse(*answer);
      break;
    }
    default: {
      const auto answer = co_await Answer(PvpApi::PvpResultBattle, onError, ArenaBattleDataId, arenaFinish.status,
                                          arenaFinish.exAttackCount);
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
