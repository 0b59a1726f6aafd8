// The advent battle's end: a wave's and the battle's, the defeat, the finish it posts and the way out.
#include "battle/mode/advent_battle_manager.h"

#include "api/answer.h"
#include "api/endpoints/world_boss_api.h"
#include "base/seq.h"
#include "battle/core/wait_for_animation.h"
#include "battle/data/battle_parameters.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/mode/boss_battle_common.h"
#include "battle/mode/boss_kept_finishes.h"
#include "battle/presentation/disappear_actions.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/voice/leader_voices.h"
#include "core/constants/common_const.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {
namespace {

constexpr const char* kTopScene = SceneName::WorldBossTop;

}  // namespace

// The end of a wave, and of the battle.

bool AdventBattleManager::IsLastWave() const { return AdventWaveController->IsLastWave(); }

// The outcome is set: the score so far is kept at once.
void AdventBattleManager::KeepOutcome(const BattleDecision&) {
  updateDamageScore();
  KeepFinish();
}

void AdventBattleManager::EnemyAllDead() {
  if (outcome.IsLost()) return;  // a retreat in the second after a wave's end
  updateDamageScore();
  NowState = SceneState::Move;
  StartRoutine(outcome.IsWon() ? win() : enemyAllDeadCoroutine());
}

Routine AdventBattleManager::enemyAllDeadCoroutine() {
  DefeatFollowers(*EnemyUnitManager, Enemies().BossUnit());
  co_await While([this] { return IsDuringDisappearAction(*EnemyUnitManager); });
  if (outcome.IsOver()) co_return;
  Lumo::AdventWaveController& waves = *AdventWaveController;
  waves.ProceedNextWave();
  MusicSwitchManager::ChangeBgmIfNeeded(AdventBattleData->adventWaves.at(waves.currentWaveCount - 1)->bgmCue);
}

Routine AdventBattleManager::win() {
  DefeatFollowers(*EnemyUnitManager, Enemies().BossUnit());
  co_await While([this] { return IsDuringDisappearAction(*EnemyUnitManager); });
  outcome.battleEnd();
  DefeatFollowers(*EnemyUnitManager, nullptr);
  co_await While([this] { return IsDuringDisappearAction(*EnemyUnitManager); });
  PlayLeaderWinVoice(*AllyUnitManager);
  PlayVictoryMotions(*AllyUnitManager);
  ResultWinAnim->SetActive(true);
  StartRoutine(transitionToResultScene(true));
}

void AdventBattleManager::AllyAllDead() {
  updateDamageScore();
  NowState = SceneState::Result;
  PlayLeaderLoseVoice(*AllyUnitManager);
  GameOver();
}

void AdventBattleManager::GameOver() {
  NowState = SceneState::Result;
  outcome.battleEnd();
  StartRoutine(gameOver());
}

Routine AdventBattleManager::gameOver() {
  co_await RealSeconds(2);
  ResultLoseAnim->SetActive(true);
  StartRoutine(transitionToResultScene(false));
}

// The finish of a battle that records its score is kept from the moment the battle is decided until the server has
// it: one whose client is killed before it goes, or that meets a maintenance, a refusal or no answer, is sent again at
// the next start.
void AdventBattleManager::KeepFinish() {
  finish = {.worldBossBattleDataId = WorldBossBattleDataId, .score = damageScoreTotal, .isEscape = outcome.IsRetreat()};
  if (!isRunningInEditor && IsRecording()) BossKeptFinishes::Labyrinth().Keep(finish);
}

Routine AdventBattleManager::transitionToResultScene(bool isWin) {
  StartRoutine(playJingle(isWin ? "jingle_battleresult_win" : "jingle_battleresult_lose", ""));
  timeoutMessage.clear();
  if (isRunningInEditor) co_return;
  if (outcome.IsWon() || IsRecording()) {
    const auto answer = co_await Answer(WorldBossApi::FinishWorldBossBattle,
                                        Unowned([](const Errors& errors) { LogAndLeaveBossBattle(errors, kTopScene); }),
                                        finish.worldBossBattleDataId, finish.score, finish.isEscape);
    if (SettlesFinish(answer)) BossKeptFinishes::Labyrinth().Forget();
    if (!answer) co_await StopRoutine();
    timeoutMessage = answer->errorMessage;
    if (timeoutMessage.empty()) {
      const auto result = MakeShared<WorldBossResultTransitionData>();
      result->worldBossBattleData = answer->worldBossBattleData;
      result->beforeUserData = AdventParameter::Instance()->beforeUserData;
      result->userData = answer->userData;
      result->ownFollowCount = answer->ownFollowCount;
      result->helperFollowerCount = answer->helperFollowerCount;
      result->achievementMissionTitleList = answer->achievementMissionTitleList;
      result->rewardDiff = answer->rewardDiff;
      worldBossResultParameter = result;
    }
  }
  NowState = SceneState::Transition;
  if (timeoutMessage.empty()) {
    StartAutoTransAfterBattle();
  } else {
    adventBattlePopup->OpenTimeoutPopup(timeoutMessage);
  }
  const Ref<Animator> banner = isWin ? ResultWinAnim : ResultLoseAnim;
  ReleaseResultBanner(*banner);
  co_await WaitForAnimation(banner);
}

void AdventBattleManager::StartAutoTransAfterBattle() {
  outcome.StartAutoTransCoroutine(CommonConst::AutoTransToResultWaitTime,
                                  Method(this, &AdventBattleManager::TransitionAfterBattle));
}

// Without a result to show (a retire that records nothing, or a finish the server turned down) the way is the top.
void AdventBattleManager::TransitionAfterBattle() {
  if (NowState != SceneState::Transition) return;
  outcome.StopAutoTrans();
  ReleaseBattleSounds(true);
  if (worldBossResultParameter) {
    SceneLoader::Instance()->StartChangeScene(SceneName::WorldBossResult, worldBossResultParameter);
  } else {
    SceneLoader::Instance()->StartChangeScene(kTopScene);
  }
}

}  // namespace Lumo
