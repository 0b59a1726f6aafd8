// Runs one battle scene. It owns what every mode shares: the scene's state, loading, the action cycle, the lasting
// effects of the party, and the battle speed. A mode derives from it and supplies the data, the set-up of the units,
// the choice of skills and the way to its result screen, through the hooks of battle_mode_hooks.h.
//
// It holds its parts as members, each handed only what it uses: the ground's state that every part reads
// (battle_ground.h), the lasting effects (battle_effects.h), the loading (battle_loading.h), the end (battle_ending.h)
// and the action cycle (battle_cycle.h). The ground's fields and the parts' operations are reached from here by their
// own names. This class's own share is the scene's life, the player's options and the speed (battle_manager.cpp), and
// the world's layout (battle_manager_layout.cpp).
#pragma once

#include "battle/core/battle_cycle.h"
#include "battle/core/battle_effects.h"
#include "battle/core/battle_ending.h"
#include "battle/core/battle_ground.h"
#include "battle/core/battle_loading.h"
#include "battle/core/battle_mode_hooks.h"

namespace Lumo {

class BattleManager : public Component, public BattleModeHooks {
 public:
  using SceneState = BattleGround::SceneState;
  using ModeType = BattleGround::ModeType;

  static constexpr char PrefStoreSpeedUpSaveKey[] = "Battle_SpeedUpSaveKey";
  static constexpr char PrefStoreAutoModeSaveKey[] = "Battle_AutoModeSaveKey";

  // The parts. Each is handed the ground and no more of the others than it uses.
  BattleGround ground;
  BattleEffects effects{ground, *this};
  BattleLoading loading{ground, *this, *this};
  BattleEnding ending{ground, *this, *this};
  BattleCycle cycle{ground, effects, *this, *this};

  // The ground's fields. Bound by FieldLayout:
  Ref<SceneObject>& Background = ground.Background;
  Ref<Camera>& BattleCamera = ground.BattleCamera;
  Ref<BattleDamageCalculator>& damageCalculator = ground.damageCalculator;
  Ref<UnitManager>& AllyUnitManager = ground.AllyUnitManager;
  Ref<UnitManager>& EnemyUnitManager = ground.EnemyUnitManager;
  // Bound by the mode's layout:
  Ref<BattleSkillManager>& skillManager = ground.skillManager;
  Ref<MusicSwitchManager>& musicSwitchManager = ground.musicSwitchManager;
  Ref<SpecialAttack>& ConditionalSkill = ground.ConditionalSkill;
  Ref<Camera>& MainCamera = ground.MainCamera;
  Ref<SceneObject>& UICanvas = ground.UICanvas;
  Ref<SceneObject>& LoadingScreen = ground.LoadingScreen;
  Ref<LoadingTipsPrefab>& LoadingTips = ground.LoadingTips;
  Ref<PullDownMenuController>& pullDownMenuController = ground.pullDownMenuController;
  Ref<PausePanelController>& pausePanelController = ground.pausePanelController;
  Ref<StateGraph>& conditionalSkillFsm = ground.conditionalSkillFsm;
  // The scene's state:
  SceneState& NowState = ground.NowState;
  ModeType& mode = ground.mode;
  int& waveTurn = ground.waveTurn;
  std::vector<int>& deathHistoryUnitIdList = ground.deathHistoryUnitIdList;
  UnitVoiceMapper& voiceMapper = ground.voiceMapper;
  Ref<UnitManager>& LatestSkillActionSide = ground.LatestSkillActionSide;
  SharedList<SkillEffect>& LatestPlayerSkillEffects = ground.LatestPlayerSkillEffects;
  Shared<SkillUseSet>& CurrentUseSet = ground.CurrentUseSet;
  UnitList& conditionalSkillUnitList = ground.conditionalSkillUnitList;
  bool& IsAllyRecast = ground.IsAllyRecast;
  bool& IsEnemyRecast = ground.IsEnemyRecast;
  bool& isCooling = ground.isCooling;
  // The player's options:
  bool& isAutoMode = ground.isAutoMode;
  bool& isSkipShowedCutinSkill = ground.isSkipShowedCutinSkill;
  bool& isSkipAllCutinSkill = ground.isSkipAllCutinSkill;
  int& SpeedUpRank = ground.SpeedUpRank;
  float& gameSpeed = ground.gameSpeed;
  // What the loading has done, and what the mode has said of the scene:
  bool& isReadySound = ground.isReadySound;
  bool& isAssetBundleLoaded = ground.isAssetBundleLoaded;
  bool& isBackgroundLoaded = ground.isBackgroundLoaded;
  bool& isLoading = ground.isLoading;
  bool& isRunningInEditor = ground.isRunningInEditor;
  bool& isTutorial = ground.isTutorial;

  // What kind of battle this is: none of these by default.
  std::string BossPrefabName() const override { return ""; }
  bool IsOmmitCutinSkill() const override { return false; }
  std::string OmmitCutinSkillMsg() const override { return ""; }
  bool IsLimitedPassiveSkill() const override { return false; }
  bool IsAutoMode() const override { return isAutoMode; }
  bool IsMeantForThisBattle(const SkillEffectData& effect) const { return effects.IsMeantForThisBattle(effect); }
  // The units of both sides, allies first.
  UnitList AllUnits(bool onlyAlive) const { return ground.AllUnits(onlyAlive); }

  // The lasting effects.
  void loadMusicEffect(const UnitList& targetUnits, const SharedList<SkillEffectData>& musicEffects) {
    effects.loadMusicEffect(targetUnits, musicEffects);
  }
  void reloadLeaderEffect(const UnitList& targetUnits, const SharedList<PassiveSkillData>& leaderSkills) {
    effects.reloadLeaderEffect(targetUnits, leaderSkills);
  }
  void ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent) override {
    effects.ReloadPassiveEffect(userUnit, onlyPermanent);
  }
  void ReloadPassiveEffect(const UnitRef& userUnit, const UnitList& allyUnits, const UnitList& enemyUnits,
                           bool onlyPermanent) {
    effects.ReloadPassiveEffect(userUnit, allyUnits, enemyUnits, onlyPermanent);
  }
  void RemovePassiveEffectByUnit(const UnitRef& userUnit) { effects.RemovePassiveEffectByUnit(userUnit); }
  void ReceivePassiveEffect(const UnitList& receiveUnitList, bool isPlayerSide) {
    effects.ReceivePassiveEffect(receiveUnitList, isPlayerSide);
  }
  void ReloadSpecialAbilityEffect(const UnitRef& unit) { effects.ReloadSpecialAbilityEffect(unit); }
  void AllUnitRefresh(bool onlyAlive) { effects.AllUnitRefresh(onlyAlive); }
  void ModeSettingByEnemySize() override { effects.ModeSettingByEnemySize(); }

  // The loading. The flags of the ground turn true when each is done.
  Routine readCueSheets(SharedList<UnitData> unitDataList) override {
    return loading.readCueSheets(std::move(unitDataList));
  }
  void setAssetBundleNames(const SharedList<UnitData>& unitDataList, std::vector<std::string> iconNameList,
                           std::vector<std::string> backgroundNameList) override {
    loading.setAssetBundleNames(unitDataList, std::move(iconNameList), std::move(backgroundNameList));
  }
  Routine loadAssetBundle() { return loading.loadAssetBundle(); }
  void StartLoadingSongs(SharedList<AllyUnitData> party) { loading.StartLoadingSongs(std::move(party)); }
  Routine SongsLoaded() { return loading.SongsLoaded(); }
  void ChangeBackground(const std::string& backgroundName) { loading.ChangeBackground(backgroundName); }
  Routine SkillPrefabSetup(SharedList<UnitData> units) override { return loading.SkillPrefabSetup(std::move(units)); }
  Routine SkillPrefabSetup(SharedList<SkillData> skills) { return loading.SkillPrefabSetup(std::move(skills)); }
  void AppearUnits(const UnitList& units, Callback<> afterAction) {
    loading.AppearUnits(units, std::move(afterAction));
  }
  Routine playJingle(std::string jingleName, std::string afterBgmName) {
    return loading.playJingle(std::move(jingleName), std::move(afterBgmName));
  }

  // The action cycle, which waits while IsDuringTurnWaiting holds, for example while a unit steps in for a fallen one.
  bool IsDuringTurnWaiting() const override { return false; }
  void GotoNextAttack(bool isReload) override { cycle.GotoNextAttack(isReload); }
  void PassedThroughSkillAction() { cycle.PassedThroughSkillAction(); }
  bool canAllySkillStart() const override { return cycle.canAllySkillStart(); }
  void SkillPerform() { cycle.SkillPerform(); }
  void AutoSkillPerform(const UnitRef& skillUser) { cycle.AutoSkillPerform(skillUser); }
  void PostAttack(const UnitRef& attackUnit, const Shared<UnitList>& deadUnitList, AfterAttack afterAction) {
    cycle.PostAttack(attackUnit, deadUnitList, std::move(afterAction));
  }
  void NormalAttackEnd(const Shared<UnitList>& deadUnitList) override { cycle.NormalAttackEnd(deadUnitList); }
  bool TreatmentAfterDeath(const Shared<UnitList>& deadUnitList) override {
    return cycle.TreatmentAfterDeath(deadUnitList);
  }
  void WaveTurnIncrement() override { cycle.WaveTurnIncrement(); }
  void WaveTurnReset(int turnCount) override { cycle.WaveTurnReset(turnCount); }

  // The end of a battle.
  void Retire() override { ending.Retire(); }
  void AllyAllDead() override { ending.AllyAllDead(); }
  void battleEnd() override { ending.battleEnd(); }
  void StartAutoTransCoroutine(float waitTime, Callback<> transAction) {
    ending.StartAutoTransCoroutine(waitTime, std::move(transAction));
  }
  void StopAutoTrans() { ending.StopAutoTrans(); }

  // The player's options. The setters store them.
  void AutoSwitch() override;
  void SetIsSkipShowedCutinSkill(bool skip);
  void SetIsSkipAllCutinSkill(bool skip);
  void SpeedChange() override;
  void SetSpeed() override;
  void SlowActionReflect() { speedChangeReflect(); }
  void OnClickBackButton() override {}

 protected:
  // The world: the camera, the background, the two sides (see BattleSide), the effects and the components of the rules.
  ui::Node FieldLayout(ui::Node allySide, ui::Node enemySide, ui::Node targetSelectSystem = nullptr);

  void OnCreate() override;
  // Also draws the side that counts as having used the last skill.
  void OnFirstFrame() override;
  void OnDestroy() override;

  // Declared again beside its overload, so that a mode that overrides only this one is not warned of hiding the other.
  void setAssetBundleNames() override = 0;
  void NormalAttackStart() override { cycle.NormalAttackStart(); }
  Routine normalAttackStart(float intervalSeconds) { return cycle.normalAttackStart(intervalSeconds); }
  Routine RetireAfterVictory() override { return ending.RetireAfterVictory(); }
  void speedChangeReflect() override;

 private:
  Routine init();
  void ForgetScreensPictures();
};

}  // namespace Lumo
