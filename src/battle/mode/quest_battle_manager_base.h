// What the three quest battles share: fetching the battle, building or resuming it, the treasure boxes, and reporting
// its end to the server.
//
// The bodies are in quest_battle_manager_base.cpp (start-up, save), quest_battle_result.cpp and quest_layouts.cpp.
#pragma once

#include <map>

#include "battle/core/battle_manager.h"
#include "battle/data/battle_save_data.h"
#include "battle/data/stage_data.h"
#include "screen/scene/back_button_manager.h"

namespace Lumo {

class Animator;
class BattleAutoLapController;
class ContinuePanelController;
class LoserGrowingPopup;
class QuestWaveControllerBase;
class TreasureIndicatorController;
enum class QuestBattleStatus;
struct QuestResultTransitionData;
struct QuestSceneTransitionData;
struct UpdateQuestBattleStatusRes;

class QuestBattleManagerBase : public BattleManager, public IBattleBackButtonInterface {
 public:
  using BoxType = QuestDropRewardData::BoxType;
  static constexpr float TreasureBoxSpeedRatio = 1.3f;

  std::string BossPrefabName() const override;
  void OnClickBackButton() override;
  void ReloadLeaderEffect() override;
  bool IsLastWave() const override;
  bool OffersContinue() const override { return CanContinue(); }
  void EnemyAllDead() override;
  void AllyAllDead() override;
  void GameOver() override;

  bool IsResumed() const { return BattleSaveData->questBattleDataId > 0; }
  void SaveBattleData(bool isAfterContinue);
  // Applies the developers' stored unit-data editor record to this battle's units, when there is one. No caller.
  void replaceUnitEditorSaveData();
  // The wave's units have appeared.
  void BattleRestart();
  // The banners' taps.
  void TransitionAfterWin();
  void TransitionAfterLose();

  const QuestWaveData& CurrentWaveData() const;
  const SharedList<QuestDropRewardData>& CurrentWaveDropRewards() const { return CurrentWaveData().questDropRewards; }
  int GetTotalTreasureCount() const;
  // The type held most often, and the better one of a tie.
  BoxType GetHighestTreasureBoxType() const;

  int64_t BattleDataId = 0;
  int QuestType = 0;
  bool Is5on = false;
  Shared<QuestBattleData> BattleData;
  // The save that is being resumed, or an empty one. Later saves do not replace it.
  Shared<QuestBattleSaveData> BattleSaveData = MakeShared<QuestBattleSaveData>();
  // The continues that the battle's state holds, and those that the server had taken as the battle came: more taken
  // than held is a continue paid for whose answer was lost, which the resumed battle takes up.
  int continuesHeld = 0;
  int continuesTaken = 0;

 protected:
  // What a kind of quest adds to the scene.
  struct SceneParts {
    ui::Node allySide;
    int allySlots = 3;
    ui::Node waveController;
    ui::Node helpManager;  // who steps in for the fallen
    ui::Node helpPanel;
  };
  ui::Node SceneLayout(SceneParts parts);

  void OnCreate() override;
  Routine Init() override;
  using BattleManager::readCueSheets;
  using BattleManager::setAssetBundleNames;
  void setAssetBundleNames() override;
  void ConditionalSkillAction() override;
  void NormalSkillAction() override;

  virtual bool CanResume(int questType) const = 0;
  // Fetches BattleData. It does not end when the battle cannot be started.
  virtual Routine InitBattleData();
  // The last change to the deck's units before they are made, and the preparing of those that wait.
  virtual void ReplaceUnitData() = 0;
  virtual Routine InitAddAllyUnit() = 0;
  virtual void AddToSave(QuestBattleSaveData& save) const = 0;
  // Those whom the music and the leader skills reach.
  virtual UnitList PartyUnits() const;
  // Whether a fallen party may pay to go on.
  virtual bool CanContinue() const { return false; }
  // The resumed wave's start, where the server took a continue that the save does not hold.
  virtual Routine TakeUpLostContinue() { return BattleStart(); }
  Routine BattleStart();
  // The continue's offer turned down: the battle is lost.
  void DeclineContinue() { outcome.DeclineContinue(); }

  Ref<ContinuePanelController> continuePanelController;

 private:
  void LoadSaveData();
  void OnBattleData(const Shared<QuestBattleData>& data);
  void battleStartFailure();
  Routine LoadResources();
  Routine InitAllies();
  void RestoreEnemies();
  void InitHud();
  void LoadMusicEffect();
  void waveChangeInit();

  Routine EndWave();
  Routine DropTreasureBox();
  void ShowTreasureCount();
  Routine Win();
  Routine Lose();
  // Reports the battle's end, then makes the parameter of the screen that follows. A refused report ends the routine.
  Routine Report(QuestBattleStatus status);
  Routine CreateResultParameter(Shared<UpdateQuestBattleStatusRes> response);
  void CreateListParameter();
  Routine WaitForWinVoice(std::string cueSheetName);
  void StartAutoTransAfterWin();

  Ref<QuestWaveControllerBase> questWaveController;
  Ref<LoserGrowingPopup> loserGrowingPopup;
  Ref<TreasureIndicatorController> treasureIndicator;
  std::vector<Ref<SceneObject>> treasureObjectParents;
  Ref<BattleAutoLapController> autoLapController;
  Ref<Animator> ResultWinAnim;
  Ref<Animator> ResultLoseAnim;

  std::map<BoxType, int> treasureCountBoxTypeMap = {{BoxType::Silver, 0}, {BoxType::Gold, 0}, {BoxType::Rainbow, 0}};
  // Each exists once the server has accepted that outcome.
  Shared<QuestSceneTransitionData> questListParameter;
  Shared<QuestResultTransitionData> questResultParameter;
};

}  // namespace Lumo
