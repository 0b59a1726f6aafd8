// Runs one battle scene. It owns what every mode shares: the scene's state, loading, the action cycle, the lasting
// effects of the party, the outcome and the battle speed. A mode derives from it and supplies the data, the set-up of
// the units, the choice of skills and what it does with the outcome, by overriding its virtual members, the small
// interfaces of battle_mode_hooks.h among them.
//
// It holds its parts as members, each handed only what it uses: the ground's state that the parts share
// (battle_ground.h), the lasting effects (battle_effects.h), the loading (battle_loading.h), the outcome
// (battle_outcome.h) and the action cycle (battle_cycle.h). The ground's fields and the parts' operations that the
// units, the HUD and the modes call are reached from here by their own names, but for what only a mode's end calls,
// which it finds on `outcome`. This class's own share is the scene's life, the player's options and the speed
// (battle_manager.cpp), and the world's layout (battle_manager_layout.cpp).
#pragma once

#include <optional>

#include "battle/core/battle_cycle.h"
#include "battle/core/battle_effects.h"
#include "battle/core/battle_ground.h"
#include "battle/core/battle_loading.h"
#include "battle/core/battle_mode_hooks.h"
#include "battle/core/battle_outcome.h"
#include "battle/data/unit_voice_mapper.h"
#include "core/signal.h"

namespace Lumo {

class Camera;
class LoadingTipsPrefab;
class PullDownMenuController;
class SkillEffect;
class SpecialAttack;

class BattleManager : public Component, public BattleKind, public BattleTurnHooks, public BattleOutcomeHooks {
 public:
  using SceneState = BattleGround::SceneState;
  using ModeType = BattleGround::ModeType;

  static constexpr char PrefStoreSpeedUpSaveKey[] = "Battle_SpeedUpSaveKey";
  static constexpr char PrefStoreAutoModeSaveKey[] = "Battle_AutoModeSaveKey";

  // The parts. Each is handed the ground, the parts it calls and the one interface of the mode that it hears.
  BattleGround ground;
  BattleEffects effects{ground, *this};
  BattleLoading loading{ground, *this, *this};
  BattleOutcome outcome{ground, *this, *this};
  BattleCycle cycle{ground, effects, outcome, *this, *this};

  // The ground's fields. Bound by BattleField:
  Ref<SceneObject>& Background = ground.Background;
  Ref<BattleDamageCalculator>& damageCalculator = ground.damageCalculator;
  Ref<UnitManager>& AllyUnitManager = ground.AllyUnitManager;
  Ref<UnitManager>& EnemyUnitManager = ground.EnemyUnitManager;
  // Bound by the mode's layout:
  Ref<BattleSkillManager>& skillManager = ground.skillManager;
  Ref<MusicSwitchManager>& musicSwitchManager = ground.musicSwitchManager;
  Ref<PausePanelController>& pausePanelController = ground.pausePanelController;
  // The scene's state:
  SceneState& NowState = ground.NowState;
  ModeType& mode = ground.mode;
  int& waveTurn = ground.waveTurn;
  std::vector<int>& deathHistoryUnitIdList = ground.deathHistoryUnitIdList;
  Ref<UnitManager>& LatestSkillActionSide = ground.LatestSkillActionSide;
  Shared<SkillUseSet>& CurrentUseSet = ground.CurrentUseSet;
  UnitList& conditionalSkillUnitList = ground.conditionalSkillUnitList;
  bool& isAutoMode = ground.isAutoMode;

  // What no part reads. Bound by BattleField:
  Ref<Camera> BattleCamera;
  // Bound by the mode's layout:
  Ref<SpecialAttack> ConditionalSkill;  // loaded with an enemy's conditional skill just before it runs
  Ref<Camera> MainCamera;
  Ref<SceneObject> UICanvas;
  Ref<SceneObject> LoadingScreen;
  Ref<LoadingTipsPrefab> LoadingTips;
  Ref<PullDownMenuController> pullDownMenuController;
  // The scene's state:
  UnitVoiceMapper voiceMapper;
  SharedList<SkillEffect> LatestPlayerSkillEffects;  // for the enemies' conditions to read
  // The player's options:
  bool isSkipShowedCutinSkill = false;
  bool isSkipAllCutinSkill = false;
  int SpeedUpRank = 0;
  float gameSpeed = 1;
  // What the mode has said of the scene:
  bool isLoading = false;
  bool isRunningInEditor = false;
  bool isTutorial = false;

  // What kind of battle this is: none of these by default.
  std::string BossPrefabName() const override { return ""; }
  bool IsOmmitCutinSkill() const override { return false; }
  virtual std::string OmmitCutinSkillMsg() const { return ""; }
  virtual bool IsLimitedPassiveSkill() const { return false; }
  // The score that the enemies' conditions read: only a world boss's battle keeps one.
  virtual std::optional<int> ConditionalDamageScore() const { return std::nullopt; }
  bool IsAutoMode() const { return isAutoMode; }
  bool IsMeantForThisBattle(const SkillEffectData& effect) const { return effects.IsMeantForThisBattle(effect); }
  // The units of both sides, allies first.
  UnitList AllUnits(bool onlyAlive) const { return ground.AllUnits(onlyAlive); }

  // The lasting effects. ReloadLeaderEffect applies the battle's leader skills at every wave's set-up.
  virtual void ReloadLeaderEffect() = 0;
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
  void ReceivePassiveEffect(const UnitList& receiveUnitList, bool isPlayerSide) {
    effects.ReceivePassiveEffect(receiveUnitList, isPlayerSide);
  }
  void ReloadSpecialAbilityEffect(const UnitRef& unit) { effects.ReloadSpecialAbilityEffect(unit); }
  void AllUnitRefresh(bool onlyAlive) { effects.AllUnitRefresh(onlyAlive); }
  virtual void ModeSettingByEnemySize() { effects.ModeSettingByEnemySize(); }

  // The loading. The part's flags turn true when each is done.
  Routine readCueSheets(SharedList<UnitData> unitDataList) { return loading.readCueSheets(std::move(unitDataList)); }
  void setAssetBundleNames(const SharedList<UnitData>& unitDataList, std::vector<std::string> iconNameList,
                           std::vector<std::string> backgroundNameList) {
    loading.setAssetBundleNames(unitDataList, std::move(iconNameList), std::move(backgroundNameList));
  }
  Routine loadAssetBundle() { return loading.loadAssetBundle(); }
  void StartLoadingSongs(SharedList<AllyUnitData> party) { loading.StartLoadingSongs(std::move(party)); }
  Routine SongsLoaded() { return loading.SongsLoaded(); }
  void ChangeBackground(const std::string& backgroundName) { loading.ChangeBackground(backgroundName); }
  Routine SkillPrefabSetup(SharedList<UnitData> units) { return loading.SkillPrefabSetup(std::move(units)); }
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
  void AutoSkillPerform(const UnitRef& skillUser) { cycle.AutoSkillPerform(skillUser); }
  void PostAttack(const UnitRef& attackUnit, const Shared<UnitList>& deadUnitList, AfterAttack afterAction) {
    cycle.PostAttack(attackUnit, deadUnitList, std::move(afterAction));
  }
  void NormalAttackEnd(const Shared<UnitList>& deadUnitList) override { cycle.NormalAttackEnd(deadUnitList); }
  virtual void WaveTurnIncrement() { cycle.WaveTurnIncrement(); }
  virtual void WaveTurnReset(int turnCount) { cycle.WaveTurnReset(turnCount); }

  // The end of a battle, decided by the outcome (battle_outcome.h), which asks the mode who steps in, then calls its
  // KeepOutcome as it is set, and EnemyAllDead, AllyAllDead or GameOver once the action has ended. By default the
  // battle has one wave, no continue, nobody steps in, a retreat is taken at once and nothing is kept.
  bool IsLastWave() const override { return true; }
  bool OffersContinue() const override { return false; }
  bool CanStepIn(const UnitList&) const override { return false; }
  bool StepIn(const UnitList&) override { return false; }
  bool LetsActionEndBeforeRetreat() const override { return false; }
  void KeepOutcome(const BattleDecision&) override {}
  void Retire() { outcome.Retire(); }

  // The player's options. The setters store them.
  virtual void AutoSwitch();
  void SetIsSkipShowedCutinSkill(bool skip);
  void SetIsSkipAllCutinSkill(bool skip);
  virtual void SpeedChange();
  void SetSpeed();
  void SlowActionReflect() { speedChangeReflect(); }
  // The battle speed that the units and the looks now follow.
  static inline Signal<float> OnSpeedReflected;
  virtual void OnClickBackButton() {}

 protected:
  void OnCreate() override;
  // Also draws the side that counts as having used the last skill.
  void OnFirstFrame() override;
  void OnDestroy() override;

  // Building the battle. Init runs once the player is logged in; setAssetBundleNames gathers the battle's units and
  // hands them to the loading's.
  virtual Routine Init() = 0;
  virtual void setAssetBundleNames() = 0;
  void NormalAttackStart() { cycle.NormalAttackStart(); }
  virtual void speedChangeReflect();

 private:
  Routine init();
  void ForgetScreensPictures();
};

}  // namespace Lumo
