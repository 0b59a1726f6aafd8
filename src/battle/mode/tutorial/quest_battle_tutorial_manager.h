// The opening tutorial's battle. A script (TutorialBattleController) starts and stops the fighting; nothing is saved
// or reported, and it cannot be lost.
#pragma once

#include "battle/core/battle_manager.h"
#include "battle/effect/target_select_system.h"
#include "battle/mode/quest_wave_controller.h"

namespace Lumo {

class BattleFriendHelpManager;
class QuestBattleTutorialManager;
class TutorialBattleController;

class TutorialWaveController : public MarchingWaveController {
 public:
  void Init(const Ref<QuestBattleTutorialManager>& manager);

 private:
  void proceedNextWave() override;
  void enemySetting(int waveIndex) override;
  void battleRestart() override;
  void UpdateWaveCounter() override {}
  void KickUpDust(Vec3 position) const override;

  Ref<QuestBattleTutorialManager> questBattleManager;
};

// Aims the three scripted normal attacks.
class TutorialTargetSelectSystem : public TargetSelectSystem {
 public:
  static constexpr int GarrecMstId = 10001;
  static constexpr int BrindlecurBMstId = 200001001;

  Ref<QuestBattleTutorialManager> tutorial;  // whose step it reads

 private:
  UnitRef MainWork() override;
};

class QuestBattleTutorialManager : public BattleManager {
 public:
  ui::Node Layout();

  SkillEffectData::TargetBattleType BattleType() const override { return SkillEffectData::TargetBattleType::None; }
  void AutoSwitch() override {}
  void SpeedChange() override {}
  void ReloadLeaderEffect() override;
  void NormalAttackEnd(const Shared<UnitList>& deadUnitList) override;
  bool IsLastWave() const override;
  bool CanStepIn(const UnitList& fallen) const override;
  bool StepIn(const UnitList& fallen) override;
  void WaveTurnIncrement() override;
  void WaveTurnReset(int turnCount) override;
  void GameOver() override {}
  void AllyAllDead() override;
  void EnemyAllDead() override;

  // The wave's units have appeared.
  void BattleRestart();
  // While both sides are in their recast, the next decision is a normal attack. Otherwise it offers the enemy a skill
  // turn, which nothing in this scene answers: the fight stands still.
  void BattleRestartFromTutorial(bool isFirst);
  void battleStop() { SetRecasts(false); }
  void FinishWave() { waveController->ProceedNextWave(); }
  void FinishBattle();
  void TransitionAfterWin();

  Shared<QuestBattleData> questBattleData;
  Ref<TutorialBattleController> tutorialBattleController;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  Routine Init() override;
  using BattleManager::setAssetBundleNames;
  void setAssetBundleNames() override;
  void ConditionalSkillAction() override { NormalAttackStart(); }
  void NormalSkillAction() override {}

  Routine LoadBattle();
  Routine InitAllies();
  // Both sides' recasts run, or neither's.
  void SetRecasts(bool isRecasting);
  UnitList PartyUnits() const;
  void WaveChangeInit();
  void tutorialShiftCheck();
  void AdvanceScriptAfter(float seconds, bool ignoreTimeScale);
  void WaveTurnDisplay();

  Ref<TutorialWaveController> waveController;
  Ref<BattleFriendHelpManager> battleFriendHelpManager;
  Ref<UiText> TurnCountText;
  Ref<Animator> ResultWinAnim;
};

}  // namespace Lumo
