// The end of a wave and of a quest battle: treasure boxes, the banners, the report and the way to the next screen.
#include "api/answer.h"
#include "api/endpoints/quest_battle_data_api.h"
#include "base/seq.h"
#include "battle/core/wait_for_animation.h"
#include "battle/data/battle_local_save_utility.h"
#include "battle/data/game_speed_container.h"
#include "battle/hud/battle_counters.h"
#include "battle/hud/continue_panel_controller.h"
#include "battle/hud/loser_growing_popup.h"
#include "battle/mode/battle_auto_lap_controller.h"
#include "battle/mode/quest_battle_common.h"
#include "battle/mode/quest_battle_manager_base.h"
#include "battle/mode/quest_wave_controller.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/unit/unit_manager.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/entity/quest/quest_query.h"
#include "data/save/temp_data_manager.h"
#include "engine/animation/tween.h"
#include "engine/routine/wait_marks.h"
#include "engine/scene/host.h"
#include "platform/native/adjust_tracking_logic.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_result_transition_data.h"
#include "screen/transition/quest_transition_data.h"

#include "battle/presentation/disappear_actions.h"
#include "battle/voice/leader_voices.h"
#include "battle/voice/unit_voice_player.h"
namespace Lumo {
namespace {

// Inclusive bound: quests 1 to 4 send the reinforcement event, quest 5 does not.
constexpr int kLastReinforcementQuest = 4;

// The two events have different conditions. The first goes out when the clear count is exactly 1,
// so a repeat with count 2 sends nothing. The second does not look at the count, so a repeated
// clear of a quest in the range sends it again. The stage lookup may find nothing, and the range
// is then not tested.
void TrackClear(const QuestProgressDataRecord& progress) {
  if (progress.clearCount == 1) AdjustTrackingLogic::SendOnClearQuest(progress.progress, progress.questSceneMstId);
  const auto stage = QuestQuery::Stage(progress.questSceneMstId);
  if (progress.IsCleared() && stage && stage->questMstId >= 1 && stage->questMstId <= kLastReinforcementQuest)
    AdjustTrackingLogic::SendOnReinforcementQuestClear();
}

}  // namespace

int QuestBattleManagerBase::GetTotalTreasureCount() const {
  return seq::Sum(treasureCountBoxTypeMap, [](const auto& entry) { return entry.second; });
}

// Picks the type with the largest count, not the most valuable one: the pairs compare the count
// first and the type second. With 3 silver and 1 gold the pairs are (3, Silver) and (1, Gold), so
// silver is shown; at 2 and 2 the type with the greater enum value wins. The early return matters
// because max_element on an empty map gives the end iterator, which must not be dereferenced.
QuestDropRewardData::BoxType QuestBattleManagerBase::GetHighestTreasureBoxType() const {
  if (GetTotalTreasureCount() == 0) return BoxType::Silver;
  const auto rank = [](const auto& entry) { return std::pair(entry.second, entry.first); };
  return std::ranges::max_element(treasureCountBoxTypeMap, {}, rank)->first;
}

void QuestBattleManagerBase::ShowTreasureCount() {
  treasureIndicator->SetBoxType(static_cast<int>(GetHighestTreasureBoxType()));
  treasureIndicator->SetCountText(GetTotalTreasureCount());
}

// Rewards beyond the anchors are counted but not shown.
Routine QuestBattleManagerBase::DropTreasureBox() {
  std::vector<Ref<Animator>> boxes;
  // Take stops at the number of anchors. With five anchors and seven rewards five boxes appear,
  // while the count further down still adds seven.
  for (const auto& reward : seq::Take(CurrentWaveDropRewards(), seq::Size(treasureObjectParents))) {
    // boxes.size() is read before the push, so it is the index of the next free anchor: the first
    // box gets anchor 0.
    boxes.push_back(Instantiate<Animator>(questWaveController->GetTreasureObjectPrefab(reward->treasureBoxType),
                                          treasureObjectParents.at(boxes.size())));
    boxes.back()->speed = GameSpeedContainer::Instance()->speedRatio * TreasureBoxSpeedRatio;
    co_await Seconds(BattleSeconds(0.2f));
  }
  // The last box started latest, so its animation stands for the others. The test is needed
  // because back() on an empty vector is undefined, and a wave may have no rewards.
  if (!boxes.empty()) co_await WaitForAnimation(boxes.back());
  for (const auto& box : boxes) box->Object()->Destroy();
  for (const auto& reward : CurrentWaveDropRewards()) ++treasureCountBoxTypeMap[reward->treasureBoxType];
  ShowTreasureCount();
}

// Only the last wave's enemies decide the battle. Its report goes with the banner; a quest cut off before it is
// resumed from the start of the wave in progress.
bool QuestBattleManagerBase::IsLastWave() const { return questWaveController->IsLastWave(); }

// Moving to Move before the routine starts takes the battle out of its fighting state while bodies
// fade and boxes drop.
void QuestBattleManagerBase::EnemyAllDead() {
  if (outcome.IsLost()) return;  // a retreat in the second after a wave's end
  NowState = SceneState::Move;
  StartRoutine(EndWave());
}

Routine QuestBattleManagerBase::EndWave() {
  co_await While([this] { return IsDuringDisappearAction(*EnemyUnitManager); });
  co_await DropTreasureBox();
  // The two waits above take many frames in which a retreat can be taken, so the loss tested in
  // EnemyAllDead is tested again before a win or a next wave can follow.
  if (outcome.IsLost()) co_return;
  if (outcome.IsWon()) co_return co_await Win();
  // Someone who is stepping in must have arrived before the party runs on and is saved.
  co_await While([this] { return IsDuringTurnWaiting(); });
  questWaveController->ProceedNextWave();
  // The cue is read after the step to the next wave, so that the music follows the wave being
  // entered and not the one just finished.
  MusicSwitchManager::ChangeBgmIfNeeded(CurrentWaveData().bgmCue);
}

// The state stays Result while the report and the banner run, and becomes Transition at the very
// end. TransitionAfterWin tests for that, so a tap on the banner before then does nothing.
Routine QuestBattleManagerBase::Win() {
  outcome.battleEnd();
  NowState = SceneState::Result;
  ResultWinAnim->SetActive(true);
  StartRoutine(playJingle("jingle_battleresult_win", ""));
  autoLapController->ReflectAutoLapButton();

  // Stays empty when the units merely idle or when no leader speaks; WaitForWinVoice then skips
  // the wait for a voice.
  std::string cueSheetName;
  if (questWaveController->isNotDisappear) {
    for (const UnitRef& unit : AllyUnitManager->GetUnitList(false)) unit->Idle();
  } else {
    if (const auto speaker = PlayLeaderWinVoice(*AllyUnitManager)) cueSheetName = speaker->CueSheetName();
    PlayVictoryMotions(*AllyUnitManager);
  }
  if (isRunningInEditor) co_return;

  co_await Report(QuestBattleStatus::ResultWinning);
  // Report starts CreateResultParameter without waiting for it, so the record is still missing
  // when Report returns. Going on without this wait could hand a null parameter to the result
  // scene.
  co_await Until([this] { return questResultParameter != nullptr; });
  ReleaseResultBanner(*ResultWinAnim);
  // Runs beside the banner's wait, so the countdown to the next scene depends on the voice and not
  // on the length of the animation.
  StartRoutine(WaitForWinVoice(cueSheetName));
  {
    const WaitMarks::OnPurpose banner("the victory banner");
    co_await WaitForAnimation(ResultWinAnim);
  }
  NowState = SceneState::Transition;
}

// The party is down and nobody steps in: a quest that can be continued offers it first, and else the battle is lost.
void QuestBattleManagerBase::AllyAllDead() {
  NowState = SceneState::Result;
  PlayLeaderLoseVoice(*AllyUnitManager);
  if (!CanContinue()) return GameOver();
  Tweens::DelayedCall(0.5f, Method(continuePanelController, &ContinuePanelController::Show), true);
}

void QuestBattleManagerBase::GameOver() {
  NowState = SceneState::Result;
  outcome.battleEnd();
  ResultLoseAnim->SetActive(true);
  StartRoutine(playJingle("jingle_battleresult_lose", ""));
  StartRoutine(Lose());
}

// Auto lap is switched off before the editor's early return, so a loss ends the laps there too.
Routine QuestBattleManagerBase::Lose() {
  BattleAutoLapController::TurnOffAutoLap();
  if (isRunningInEditor) co_return;
  co_await Report(QuestBattleStatus::ResultLosing);
  // On a loss Report fills questListParameter itself before it returns, so this passes at once.
  co_await Until([this] { return questListParameter != nullptr; });
  ReleaseResultBanner(*ResultLoseAnim);
  co_await WaitForAnimation(ResultLoseAnim);
  if (!QuestCommonConst::IsTrainingQuest(questListParameter->QuestType)) {
    const auto stage = QuestQuery::Stage(questListParameter->SelectQuestSceneMstId);
    // A stage that is not found gives the popup 0 in place of a training quest.
    loserGrowingPopup->SetUI(stage ? stage->trainingQuestSceneMstId : 0);
  }
  NowState = SceneState::Transition;
}

// Returns to its caller only when the server accepted the report. With no answer or a declined one
// the routine stops here, and the lines after StopRoutine rely on that, since they dereference the
// answer.
Routine QuestBattleManagerBase::Report(QuestBattleStatus status) {
  const auto answer = co_await Answer(QuestBattleDataApi::UpdateQuestBattleStatus, BattleDataId, status,
                                      seq::Size(deathHistoryUnitIdList), &LogAndAbandonBattle);
  if (!answer) co_await StopRoutine();
  if (!answer->isSuccess) {
    // The server declined the report: a refusal of the player's state, not a fault of the game.
    EngineLog::Warning("バトルステータスの更新に失敗しました。");
    AbandonBattle();
    co_await StopRoutine();
  }
  // The save goes after the server has accepted. Deleting it before the request would leave a
  // battle cut off during the wait with nothing to resume from.
  BattleLocalSaveUtility::Instance()->DeleteQuestSaveData();
  if (status == QuestBattleStatus::ResultLosing) co_return CreateListParameter();
  for (const auto& progress : answer->questProgressDataList) TrackClear(*progress);
  StartRoutine(CreateResultParameter(answer.response));
}

// Takes the shared response by value because the routine outlives Report, which starts it and
// returns; the waits below would otherwise leave it with a dangling reference.
Routine QuestBattleManagerBase::CreateResultParameter(Shared<UpdateQuestBattleStatusRes> response) {
  co_await NextFrame();
  co_await WaitMarks::Pause("the half second before the result's record", 0.5f, false);
  const auto result = MakeShared<QuestResultTransitionData>();
  // The drops come from the battle's own data, wave by wave, and not from the response.
  for (const auto& wave : BattleData->questPart->questWaves)
    seq::Append(result->questDropRewardDataList, wave->questDropRewards);
  result->achievementMissionTitleList = response->achievementMissionTitleList;
  result->achievementSubMissionTitleList = response->achievementSubMissionTitleList;
  result->ownFollowCount = response->ownFollowCount;
  result->helperFollowerCount = response->helperFollowerCount;
  result->isGetFirstClearReward = response->isGetFirstClearReward;
  result->questProgressDataList = response->questProgressDataList;
  result->musicDataList = response->musicDataList;
  result->notOwnedCardMstIdList = response->notOwnedCardMstIdList;
  result->rewardDiff = response->rewardDiff;
  result->clearedBattleMissionIds = response->clearedBattleMissionIds;
  result->clearBattleMissionIds = response->clearBattleMissionIds;
  // Assigned last, because a non-null record is the signal that Win waits for.
  questResultParameter = result;
}

void QuestBattleManagerBase::CreateListParameter() {
  const auto chosen = TempDataManager::Instance();
  questListParameter = MakeShared<QuestSceneTransitionData>();
  questListParameter->QuestMstId = chosen->SelectQuestMstId;
  questListParameter->SelectQuestSceneMstId = chosen->SelectQuestSceneMstId;
  questListParameter->QuestType = chosen->SelectQuestType;
}

// The name is taken by value: this routine can still be running after Win, which owns the original
// string, has finished.
Routine QuestBattleManagerBase::WaitForWinVoice(std::string cueSheetName) {
  if (cueSheetName.empty()) {
    Debug::LogError("cueSheetName is null");
    co_return StartAutoTransAfterWin();
  }
  float spoken = 0;
  for (; MdwSoundMng::Instance()->IsVoicePlaying(); spoken += Time::Delta()) co_await NextFrame();
  // Time spent on the voice counts towards the automatic wait, but a minimum pause after it
  // remains. Suppose the wait is 10 seconds and the pause 2: a voice of 3 seconds leaves max(2, 7)
  // = 7, one of 9 seconds leaves max(2, 1) = 2.
  outcome.StartAutoTransCoroutine(
      std::max(CommonConst::WinVoiceEndDelayTime, CommonConst::AutoTransToResultWaitTime - spoken),
      Method(this, &QuestBattleManagerBase::TransitionAfterWin));
}

void QuestBattleManagerBase::StartAutoTransAfterWin() {
  outcome.StartAutoTransCoroutine(CommonConst::AutoTransToResultWaitTime,
                                  Method(this, &QuestBattleManagerBase::TransitionAfterWin));
}

// Reached from the banner's tap and from the timer. The timer is stopped first, so that it cannot
// fire during the scene change that a tap began.
void QuestBattleManagerBase::TransitionAfterWin() {
  if (NowState != SceneState::Transition) return;
  outcome.StopAutoTrans();
  ReleaseBattleSounds(true);
  SceneLoader::Instance()->StartChangeScene(SceneName::QuestResult, questResultParameter);
}

void QuestBattleManagerBase::TransitionAfterLose() {
  // An open popup sets the state itself, so the test below then lets the player leave.
  if (loserGrowingPopup->isOpenGrowPopup) NowState = SceneState::Transition;
  if (NowState != SceneState::Transition) return;
  ReleaseBattleSounds(false);
  SceneLoader::Instance()->StartChangeScene(SceneName::QuestSceneList, questListParameter);
}

}  // namespace Lumo
