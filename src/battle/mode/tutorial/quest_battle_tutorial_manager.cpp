/*
 * Runs the tutorial's battle, in which a script decides when the fight pauses and goes on. Init
 * loads the record and its resources, places the party, prepares the script and then starts the
 * first wave; its later steps rely on what the earlier ones filled in. From then on the manager
 * and the TutorialBattleController take turns: the end of an attack or the fall of the enemies
 * moves the script on after a delay, and BattleRestartFromTutorial sets the fight going again. The
 * script's step count also steers the target selection. NowState marks the phase and guards the
 * change of scene after the win.
 */
#include "battle/mode/tutorial/quest_battle_tutorial_manager.h"

#include "api/answer.h"
#include "api/endpoints/quest_battle_data_api.h"
#include "base/seq.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/battle_units.h"
#include "battle/mode/quest_battle_common.h"
#include "battle/mode/tutorial/tutorial_battle_controller.h"
#include "battle/party/battle_friend_help_manager.h"
#include "battle/presentation/battle_effect_manager.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/unit_manager.h"
#include "battle/voice/leader_voices.h"
#include "data/player/records/tutorial_step.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "platform/native/adjust_tracking_logic.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/loading/loading_tips_prefab.h"

namespace Lumo {

void TutorialWaveController::Init(const Ref<QuestBattleTutorialManager>& manager) {
  // Stored first, because starting the wave leads to battleRestart, which calls back into this
  // manager.
  questBattleManager = manager;
  SetUp(manager, *manager->questBattleData->questPart);
  ProceedNextWave();
}

// Each wave starts one turn later on the display.
void TutorialWaveController::proceedNextWave() {
  // The count includes the wave now starting. For the first wave wavesBefore is 0 and ChangeWave
  // gets false; for the second it is 1 and ChangeWave gets true.
  const int wavesBefore = currentWaveCount - 1;
  battle->WaveTurnReset(wavesBefore);
  StartRoutine(ChangeWave(wavesBefore > 0, wavesBefore));
}

void TutorialWaveController::enemySetting(int waveIndex) {
  // The index counts from 0, and at() throws if the quest has no such wave.
  StartRoutine(BattleWaveController::enemySetting(battle, questWaves.at(waveIndex)->enemyUnits));
}

void TutorialWaveController::battleRestart() {
  BattleWaveController::battleRestart(Method(questBattleManager, &QuestBattleTutorialManager::BattleRestart),
                                      CurrentWave().isGround, false);
}

void TutorialWaveController::KickUpDust(Vec3 position) const {
  BattleEffectManager::Instance()->EffectAppear("eff_smoke_release_01", position, 0, 2);
}

UnitRef TutorialTargetSelectSystem::MainWork() {
  const int step = tutorial->tutorialBattleController->nowStepCnt;
  // One step of the script aims at the Brindlecur and the rest at Garrec.
  const int wanted = step == TutorialBattleController::GarrecNormalAttackStepCnt ? BrindlecurBMstId : GarrecMstId;
  const UnitRef target =
      seq::Find(candidateUnitList, [&](const UnitRef& unit) { return unit->unitData->id == wanted; });
  const bool isScripted = seq::Contains(TutorialBattleController::BattlePauseStepCntList, step);
  // The scripted target counts only at a pause step and only if it is among the candidates;
  // otherwise the normal selection decides, so a missing unit does not leave the attack without a
  // target.
  return isScripted && target ? target : TargetSelectSystem::MainWork();
}

void QuestBattleTutorialManager::OnCreate() {
  BattleManager::OnCreate();
  isTutorial = true;
  // The rank is reset before SetSpeed, so that the speed is worked out from it.
  SpeedUpRank = 0;
  SetSpeed();
  LoadingTips->SetAtRandom();
}

void QuestBattleTutorialManager::OnFirstFrame() {
  BattleManager::OnFirstFrame();
  LatestSkillActionSide = AllyUnitManager;
}

Routine QuestBattleTutorialManager::Init() {
  co_await LoadBattle();
  // The music and leader effects below are applied to the units that this places, so it has to
  // finish first.
  co_await InitAllies();
  MusicSwitchManager::StartBgm(questBattleData->questPart->questWaves.at(0)->bgmCue);
  loadMusicEffect(PartyUnits(), questBattleData->deck->musicEffects);
  ReloadLeaderEffect();
  co_await tutorialBattleController->Initialize();

  // Starts the first wave, whose enemies are set by a routine of their own; hence the wait on the
  // next line before anything uses the enemy side.
  waveController->Init(this);
  co_await Until([this] { return EnemyUnitManager->isReady; });
  skillManager->Init(questBattleData->deck->allyUnits);
  musicSwitchManager->SetFirstLock();
  musicSwitchManager->CloseSwitchPanel();
  // Comes last, since it reads the unit lists of both sides.
  WaveChangeInit();
}

Routine QuestBattleTutorialManager::LoadBattle() {
  const auto answer = co_await Answer(QuestBattleDataApi::GetTutorialBattleData, &LogAndAbandonBattle);
  // A failed request has gone to LogAndAbandonBattle by now. Stopping here keeps the lines below
  // from reading an empty answer.
  if (!answer) co_await StopRoutine();
  questBattleData = ReadBattleRecord(answer->questBattleData);
  // A record that cannot be read has been reported; nothing is left to load.
  if (!questBattleData) co_await StopRoutine();
  co_await readCueSheets(AllFighters(*questBattleData));
  // Collects the names from the record just read, and must run before loadAssetBundle.
  setAssetBundleNames();
  co_await loadAssetBundle();
  co_await loading.loadSongs(PartyAndFriend(*questBattleData->deck));
}

void QuestBattleTutorialManager::setAssetBundleNames() {
  setAssetBundleNames(AllFighters(*questBattleData), loading.iconAssetBundleNames,
                      WithBackgrounds(loading.backgroundAssetBundleNames, *questBattleData->questPart));
}

Routine QuestBattleTutorialManager::InitAllies() {
  DeckData& deck = *questBattleData->deck;
  // The list is replaced before the field is filled, so a friend who starts with the party gets a
  // place like the others. Init later passes the same list to the skill manager.
  deck.allyUnits = battleFriendHelpManager->PartyAddFriend(deck);
  BattleUnits::Fill(*AllyUnitManager, AsUnitData(deck.allyUnits), *this);
  // A friend who does not start on the field is prepared apart, to step in later.
  if (!battleFriendHelpManager->startWithFriend) co_await battleFriendHelpManager->InitFriendUnit(deck.FriendUnit());
  co_await Until([this] { return AllyUnitManager->isReady; });
  AllyUnitManager->AdjustSortingOrder();
  AllyUnitManager->GetUnit(0, true)->ChangeIrregularIdleMotionNames({"Waiting"});
}

UnitList QuestBattleTutorialManager::PartyUnits() const {
  UnitList units = AllyUnitManager->GetUnitList(true);
  // AddOnce keeps a friend who already stands on the field from being listed twice.
  if (battleFriendHelpManager->friendUnit) AddOnce(units, battleFriendHelpManager->friendUnit);
  return units;
}

void QuestBattleTutorialManager::ReloadLeaderEffect() {
  reloadLeaderEffect(PartyUnits(), LeaderSkills(*questBattleData->deck));
}

void QuestBattleTutorialManager::WaveChangeInit() {
  // Both lists are taken afresh, because each wave brings new enemies.
  AttackUnitTurnManager::Instance()->Init(AllyUnitManager->GetUnitList(true), EnemyUnitManager->GetUnitList(true));
}

void QuestBattleTutorialManager::BattleRestart() {
  WaveChangeInit();
  NowState = SceneState::Battle;
  AttackUnitTurnManager::Instance()->Reset();
  // The first wave starts the script and the second moves it on, each after a delay of 1; a later
  // wave would do neither here.
  if (waveController->currentWaveCount == 1)
    CallAfter(1, Method(tutorialBattleController, &TutorialBattleController::TutorialPlay));
  if (waveController->currentWaveCount == 2) AdvanceScriptAfter(1, false);
}

void QuestBattleTutorialManager::BattleRestartFromTutorial(bool isFirst) {
  // Recasting starts with the first call from the script; later calls only let the next attack go
  // ahead.
  if (isFirst) SetRecasts(true);
  GotoNextAttack(false);
}

void QuestBattleTutorialManager::SetRecasts(bool isRecasting) {
  // The party's panels and the enemies' skills are switched together, so neither side recasts
  // while the other waits.
  skillManager->skillPanelContainerController->IsRecasting = isRecasting;
  skillManager->skillEnemyGroupController->IsRecasting = isRecasting;
}

void QuestBattleTutorialManager::AdvanceScriptAfter(float seconds, bool ignoreTimeScale) {
  Tweens::DelayedCall(seconds, Method(tutorialBattleController, &TutorialBattleController::ButtonWork),
                      ignoreTimeScale);
}

void QuestBattleTutorialManager::NormalAttackEnd(const Shared<UnitList>& deadUnitList) {
  // Checked before the base class handles the end of the attack, so that at a pause step the
  // battle is already stopped by then.
  tutorialShiftCheck();
  BattleManager::NormalAttackEnd(deadUnitList);
}

void QuestBattleTutorialManager::tutorialShiftCheck() {
  if (!seq::Contains(TutorialBattleController::BattlePauseStepCntList, tutorialBattleController->nowStepCnt)) return;
  battleStop();
  // The delay ignores the time scale, so that it still runs out while the battle is stopped.
  AdvanceScriptAfter(2, true);
}

bool QuestBattleTutorialManager::IsLastWave() const { return waveController->IsLastWave(); }

bool QuestBattleTutorialManager::CanStepIn(const UnitList& fallen) const {
  // This and StepIn pass the same friend manager to the shared quest helpers: one asks whether the
  // friend can replace the fallen, the other sends the friend in.
  return CanSendFriendIn(*battleFriendHelpManager, fallen);
}

bool QuestBattleTutorialManager::StepIn(const UnitList& fallen) {
  return SendFriendIn(*battleFriendHelpManager, fallen);
}

// Only faulty battle data can bring this about, and the script could never go on.
void QuestBattleTutorialManager::AllyAllDead() { AbandonBattle(); }

void QuestBattleTutorialManager::EnemyAllDead() {
  // The win is not declared here, even in the last wave: the state leaves Battle, and after 1.5 s
  // the script decides what follows.
  NowState = SceneState::Move;
  AdvanceScriptAfter(1.5f, true);
}

void QuestBattleTutorialManager::WaveTurnIncrement() {
  BattleManager::WaveTurnIncrement();
  WaveTurnDisplay();
}

void QuestBattleTutorialManager::WaveTurnReset(int turnCount) {
  BattleManager::WaveTurnReset(turnCount);
  WaveTurnDisplay();
}

// waveTurn counts from 0 and the display from 1, so a reset to 0 shows 1.
void QuestBattleTutorialManager::WaveTurnDisplay() { TurnCountText->SetText(ToText(waveTurn + 1)); }

void QuestBattleTutorialManager::FinishBattle() {
  outcome.battleEnd();
  ResultWinAnim->SetActive(true);
  // The battle's music is stopped before the jingle starts.
  MdwSoundMng::Instance()->StopBgm(0);
  MdwSoundMng::Instance()->PlayBgm("jingle_battleresult_win");
  PlayLeaderWinVoice(*AllyUnitManager);
  PlayVictoryMotions(*AllyUnitManager);
  AdjustTrackingLogic::SendOnFirstTutorialBattleEnd();
  ReleaseResultBanner(*ResultWinAnim);
  // Opens the way for TransitionAfterWin, which ignores calls in any other state.
  NowState = SceneState::Transition;
}

void QuestBattleTutorialManager::TransitionAfterWin() {
  if (NowState != SceneState::Transition) return;
  NowState = SceneState::Result;  // a second tap must not record the step again
  MdwSoundMng::Instance()->RemoveQueSheet(true);
  TutorialManager::RecordStep(TutorialStep::Start_Adv02);
  TutorialManager::JumpTutorialStep(TutorialStep::Start_Adv02);
}

}  // namespace Lumo
