// The world-boss battle: the party and a helper against waves whose last one holds the world boss. Every HP taken from
// an enemy counts towards the score, which goes to the server at the end, and after a retire when the player asks.
//
// The bodies are in advent_battle_manager.cpp (loading, the fight, the end), advent_battle_parts.cpp (the waves, the
// sides, the popups) and advent_layouts.cpp.
#pragma once

#include <string>

#include "api/records/world_boss_records.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_wave_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/relocatable_unit_manager.h"
#include "screen/scene/back_button_manager.h"

namespace Lumo {

class AdventBattleManager;
class AdventParameter;
class AdventBossStatusPanelController;
class Animator;
class EnemyPanelsController;
class ScorePanelController;
class StatusPanelController;
class UiText;
class WaveNumber;
struct AdventBattleData;
struct AdventWaveData;
struct WorldBossResultTransitionData;

// Runs the waves; the last one is the boss's.
class AdventWaveController : public BattleWaveController {
 public:
  ui::Node Layout();
  // Begins the first wave.
  void Init(const Ref<AdventBattleManager>& manager);

  int MaxWaveCount() const override;
  bool IsLastWave() const override { return currentWaveCount >= MaxWaveCount(); }
  void WaveCutinAnimePlay() override;
  void FinalWaveCutinAnimePlay() override;
  const Shared<AdventWaveData>& CurrentWaveData() const { return currentWaveData; }

  Event<> OnBossWaveReached;
  Ref<UiText> normalWaveCounterText;
  Ref<UiText> bossWaveCounterText;

 protected:
  void proceedNextWave() override;
  void UpdateWaveCounter() override;
  void enemySetting(int waveCnt) override;
  void affectPassiveSkill() override;
  void battleRestart() override;
  Routine appearUnits(UnitList units, Callback<> afterAction) override;

 private:
  void StartWave(std::string backgroundImageName);
  void HideLoadingScreenSoon() const;

  Ref<AdventBattleManager> adventBattleManager;
  SharedList<AdventWaveData> adventWaves;
  Shared<AdventWaveData> currentWaveData;
  Ref<WaveNumber> waveCurrentNumber;
  Ref<WaveNumber> waveMaxNumber;
};

// The enemies stand by a named formation; the boss is the fourth of the last wave.
class AdventEnemyUnitManager : public RelocatableUnitManager {
 public:
  static constexpr char UnitFormationJsonPath[] = "Asset/Json/Battle/UnitFormation/AdventFormationSet.json";
  static constexpr int BossUnitIndex = 3;

  bool CanContinueBattle() const override;
  void Init() override;
  SharedList<UnitData> BeforeFill(const SharedList<UnitData>& records, BattleManager& battle) override;
  void OnFilling(const SharedList<UnitData>& records) override;
  void SetStatusPanel(const UnitRef& unit, const Ref<StatusPanelController>& statusPanel) override;
  // Every slot's unit, the vanished ones too.
  UnitList GetUnitList(bool onlyAlive) const override;
  void AdjustSortingOrder() override { InitSortingOrder(); }

  const UnitRef& BossUnit() const { return bossUnit; }

  Ref<AdventBattleManager> adventBattleManager;

 protected:
  void AfterFilled() override;
  std::vector<int> SortingOrders() const override { return {15, 20, 10, 15, 20}; }
  std::vector<int> OrderPositions() const override { return {5, 4, 3, 2, 1}; }

 private:
  UnitRef bossUnit;
};

// The party with the helper beside it.
class AdventAllyUnitManager : public UnitManager {
 public:
  void AdjustSortingOrder() override;
  // The party's four and the helper stand in two rows.
  void ChangeUnitPosition(int battleMode) override;
};

// The enemies' slots and plates of the waves before the boss, and those of the boss's wave. A plate shows only when
// the unit of its place stands at the place's position.
class AdventSkillEnemyGroupController : public SkillEnemyGroupController {
 public:
  ui::Node Layout();
  // The slots and plates that the current wave uses.
  void ChooseSkillSlotList();
  void OnBossWaveReached();

  Ref<SceneObject> NormalWaveSkillSlotListRoot;
  SharedList<SkillSlot> NormalWaveSkillSlotList;
  Ref<SceneObject> BossWaveSkillSlotListRoot;
  SharedList<SkillSlot> BossWaveSkillSlotList;
  Ref<AdventWaveController> waveController;

 protected:
  void OnCreate() override;
  void SwitchStatusPanelVisibility(const UnitList& units) override { SwitchStatusPanelVisibilityByPosition(units); }

 private:
  Ref<EnemyPanelsController> plates;
  std::vector<Ref<StatusPanelController>> normalWavePlates;
  std::vector<Ref<StatusPanelController>> bossWavePlates;
};

// Whether a retire keeps its score, and the message of a finish that the server turned down.
class AdventBattlePopupController : public Component {
 public:
  ui::Node Layout();
  void OpenRetirePopup(Callback<> retireAction);
  void OnClickRetireYes();
  void OnClickRetireNo();
  void CloseRetirePopup();
  void OpenTimeoutPopup(const std::string& message);
  void OnClickTimeoutOk();

  bool IsRetirePopup() const;
  bool IsTimeoutPopup() const;
  bool DoRecordScore() const { return doRecordScore; }

  Ref<SceneObject> pausePanel;

 private:
  void Retire(bool recordScore);

  Ref<SceneObject> objRetire;
  Ref<SceneObject> objTimeout;
  Ref<UiText> timeoutDescription;
  Callback<> retireAction;
  bool doRecordScore = true;
  bool isLeaving = false;
};

class AdventBattleManager : public BattleManager, public IBattleBackButtonInterface {
 public:
  static constexpr char OmmitCutinSkillMessage[] =
      "アドベントバトル奥義演出スキップ設定が有効になっています\n変更する場合はオプションから変更できます";

  ui::Node Layout();
  // Starts loading the bundles of the battle that the parameter holds, for the party screen to call as it closes.
  static void LoadBundlesAhead(const AdventParameter& parameter);

  bool IsOmmitCutinSkill() const override { return isOmmitCutinSkill; }
  bool IsDuringTurnWaiting() const override;
  SkillEffectData::TargetBattleType BattleType() const override {
    return SkillEffectData::TargetBattleType::AdventBattle;
  }
  std::string BossPrefabName() const override;
  std::string OmmitCutinSkillMsg() const override;
  using BattleManager::setAssetBundleNames;
  void ReloadLeaderEffect() override;
  using BattleManager::ReloadPassiveEffect;
  void ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent) override;
  void ModeSettingByEnemySize() override;
  void GotoNextAttack(bool isReload) override;
  bool IsLastWave() const override;
  void KeepOutcome(const BattleDecision& decision) override;
  void EnemyAllDead() override;
  void AllyAllDead() override;
  void GameOver() override;
  void OnClickBackButton() override;

  AdventEnemyUnitManager& Enemies() const;
  const Ref<AdventBossStatusPanelController>& BossStatusPanel() const { return bossStatusPanel; }
  int DamageScoreTotal() const { return damageScoreTotal; }
  std::optional<int> ConditionalDamageScore() const override { return damageScoreTotal; }
  // The wave's units have appeared.
  void BattleRestart();
  void OnBossWaveReached();
  void TransitionAfterBattle();
  void StartAutoTransAfterBattle();

  Ref<SceneObject> StartEffectObject;
  Ref<Lumo::AdventWaveController> AdventWaveController;
  int64_t WorldBossBattleDataId = 0;
  Shared<Lumo::AdventBattleData> AdventBattleData;
  Ref<Animator> ResultWinAnim;
  Ref<Animator> ResultLoseAnim;
  Ref<AdventBossStatusPanelController> bossStatusPanel;
  Ref<ScorePanelController> normalScorePanelController;
  Ref<ScorePanelController> bossScorePanelController;
  Ref<ScorePanelController> scorePanelController;
  Ref<AdventBattlePopupController> adventBattlePopup;
  int damageScoreTotal = 0;
  Shared<WorldBossResultTransitionData> worldBossResultParameter;
  bool isOmmitCutinSkill = false;

 protected:
  void OnCreate() override;
  Routine Init() override;
  void setAssetBundleNames() override;
  void ConditionalSkillAction() override;
  void NormalSkillAction() override;

 private:
  void WireScene();
  bool ReadBattleData();
  void RefuseBattle(const std::string& reason);
  // The party, the helper and every wave's enemies; and the waves' backgrounds after `backgrounds`.
  static SharedList<UnitData> AllFighters(const Lumo::AdventBattleData& battle);
  static std::vector<std::string> Backgrounds(const Lumo::AdventBattleData& battle,
                                              std::vector<std::string> backgrounds);
  Routine LoadResources();
  Routine PlaceParty();
  void applyAssistPartyEffect();
  void InitHud();
  Routine battleStart(bool isFirstWave);
  void updateDamageScore();
  Routine enemyAllDeadCoroutine();
  Routine win();
  Routine gameOver();
  Routine transitionToResultScene(bool isWin);
  void KeepFinish();
  bool IsRecording() const;

  std::string timeoutMessage;
  FinishWorldBossBattleReq finish;  // as decided
};

}  // namespace Lumo
