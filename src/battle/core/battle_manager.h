// Runs one battle scene. It owns what every mode shares: the scene's state, loading, the action cycle, the lasting
// effects of the party, and the battle speed. A mode derives from it and supplies the data, the set-up of the units,
// the choice of skills and the way to its result screen.
//
// The bodies are in battle_manager.cpp (life, options, speed), _loading.cpp, _cycle.cpp, _effects.cpp and _layout.cpp.
#pragma once

#include <string>
#include <vector>

#include "battle/unit/general_unit_controller.h"
#include "battle/voice/unit_voice_mapper.h"

namespace Lumo {

class BattleDamageCalculator;
class BattleSkillManager;
class Camera;
class ConditionalCheckerBase;
class LoadingTipsPrefab;
class MusicSwitchManager;
class PausePanelController;
class PullDownMenuController;
class SkillEffect;
class StateGraph;
class UnitManager;
struct SkillUseSet;

class BattleManager : public Component {
 public:
  enum class SceneState { Start, Move, Battle, Cutin, Result, Transition };
  // The layout of the field, by the size of the largest enemy.
  enum class ModeType { Normal, Large, ExtraLarge, UltraLarge };

  static constexpr char PrefStoreSpeedUpSaveKey[] = "Battle_SpeedUpSaveKey";
  static constexpr char PrefStoreAutoModeSaveKey[] = "Battle_AutoModeSaveKey";

  // What kind of battle this is.
  virtual SkillEffectData::TargetBattleType BattleType() const = 0;
  virtual std::string BossPrefabName() const { return ""; }
  virtual bool IsOmmitCutinSkill() const { return false; }
  virtual std::string OmmitCutinSkillMsg() const { return ""; }
  virtual bool IsLimitedPassiveSkill() const { return false; }
  // The action cycle waits while this holds, for example while a unit steps in for a fallen one.
  virtual bool IsDuringTurnWaiting() const { return false; }
  // False for an effect that is limited to another kind of battle or to another boss.
  bool IsMeantForThisBattle(const SkillEffectData& effect) const;

  // The player's options. The setters store them.
  virtual bool IsAutoMode() const { return isAutoMode; }
  virtual void AutoSwitch();
  void SetIsSkipShowedCutinSkill(bool skip);
  void SetIsSkipAllCutinSkill(bool skip);
  virtual void SpeedChange();
  virtual void SetSpeed();
  void SlowActionReflect() { speedChangeReflect(); }
  virtual void OnClickBackButton() {}

  // Loading. The flags below turn true when each is done. A battle that omits its cut-ins registers no cue sheets,
  // loads no cut-in bundles and sets up no cut-ins.
  virtual Routine readCueSheets(SharedList<UnitData> unitDataList);
  virtual void setAssetBundleNames(const SharedList<UnitData>& unitDataList, std::vector<std::string> iconNameList,
                                   std::vector<std::string> backgroundNameList);
  Routine loadAssetBundle();
  void ChangeBackground(const std::string& backgroundName);
  // Loads what the cut-ins of these skills need, so that their first use does not stall.
  virtual Routine SkillPrefabSetup(SharedList<UnitData> units);
  Routine SkillPrefabSetup(SharedList<SkillData> skills);
  void AppearUnits(const UnitList& units, Callback<> afterAction);
  Routine playJingle(std::string jingleName, std::string afterBgmName);

  // The units of both sides, allies first.
  UnitList AllUnits(bool onlyAlive) const;

  // The lasting effects of the party.
  void loadMusicEffect(const UnitList& targetUnits, const SharedList<SkillEffectData>& musicEffects);
  // Null skills are skipped.
  void reloadLeaderEffect(const UnitList& targetUnits, const SharedList<PassiveSkillData>& leaderSkills);
  virtual void ReloadLeaderEffect() = 0;
  virtual void ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent);
  void ReloadPassiveEffect(const UnitRef& userUnit, const UnitList& allyUnits, const UnitList& enemyUnits,
                           bool onlyPermanent);
  void RemovePassiveEffectByUnit(const UnitRef& userUnit);
  // Gives newcomers the passive effects of the units that are on the field already.
  void ReceivePassiveEffect(const UnitList& receiveUnitList, bool isPlayerSide);
  void ReloadSpecialAbilityEffect(const UnitRef& unit);
  void AllUnitRefresh(bool onlyAlive);
  virtual void ModeSettingByEnemySize();

  // The action cycle. GotoNextAttack decides what happens next, and acts only during the fight itself.
  virtual void GotoNextAttack(bool isReload);
  // The skill turn that was offered is not taken: decides again without that side.
  void PassedThroughSkillAction();
  virtual bool canAllySkillStart() const;
  void SkillPerform();
  void AutoSkillPerform(const UnitRef& skillUser);
  // Deals with all that follows an attack: second blows, heals, deaths, reflection, counters and additional attacks.
  // `afterAction` runs once, after the last of them, unless they decide the wave.
  void PostAttack(const UnitRef& attackUnit, const Shared<UnitList>& deadUnitList, AfterAttack afterAction);
  virtual void NormalAttackEnd(const Shared<UnitList>& deadUnitList);
  // Takes the revived units off the list. True when the wave or the battle is decided.
  virtual bool TreatmentAfterDeath(const Shared<UnitList>& deadUnitList);
  virtual void WaveTurnIncrement() { ++waveTurn; }
  virtual void WaveTurnReset(int turnCount) { waveTurn = turnCount; }

  // The end.
  virtual void Retire();
  virtual void GameOver() = 0;
  virtual void AllyAllDead();
  virtual void EnemyAllDead() = 0;
  virtual void battleEnd();
  // Calls `transAction` after the wait, once the state is Transition. A second call replaces the first.
  void StartAutoTransCoroutine(float waitTime, Callback<> transAction);
  void StopAutoTrans();

  // Bound by FieldLayout.
  Ref<SceneObject> Background;
  Ref<Camera> BattleCamera;
  Ref<BattleDamageCalculator> damageCalculator;
  Ref<UnitManager> AllyUnitManager;
  Ref<UnitManager> EnemyUnitManager;

  // Bound by the mode's layout.
  Ref<BattleSkillManager> skillManager;
  Ref<MusicSwitchManager> musicSwitchManager;
  Ref<SpecialAttack> ConditionalSkill;  // loaded with an enemy's conditional skill just before it runs
  Ref<Camera> MainCamera;
  Ref<SceneObject> UICanvas;
  Ref<SceneObject> LoadingScreen;
  Ref<LoadingTipsPrefab> LoadingTips;
  Ref<PullDownMenuController> pullDownMenuController;
  Ref<PausePanelController> pausePanelController;
  Ref<StateGraph> conditionalSkillFsm;  // optional

  SceneState NowState = SceneState::Start;
  ModeType mode = ModeType::Normal;
  int waveTurn = 0;
  std::vector<int> deathHistoryUnitIdList;  // each of the player's units that has fallen, once
  UnitVoiceMapper voiceMapper;

  Ref<UnitManager> LatestSkillActionSide;
  SharedList<SkillEffect> LatestPlayerSkillEffects;  // for the enemies' conditions to read
  Shared<SkillUseSet> CurrentUseSet;                 // the unit and skill that the AI has chosen
  UnitList conditionalSkillUnitList;                 // the enemies whose conditions are examined this turn
  bool IsAllyRecast = false;
  bool IsEnemyRecast = false;
  bool isCooling = false;  // cool-downs run from the first decision on

  bool isAutoMode = false;
  bool isSkipShowedCutinSkill = false;
  bool isSkipAllCutinSkill = false;
  int SpeedUpRank = 0;
  float gameSpeed = 1;

  bool isReadySound = false;
  bool isAssetBundleLoaded = false;
  bool isBackgroundLoaded = false;
  bool isLoading = false;
  bool isRunningInEditor = false;
  bool isTutorial = false;

 protected:
  // The world: the camera, the background, the two sides (see BattleSide), the effects and the components of the rules.
  ui::Node FieldLayout(ui::Node allySide, ui::Node enemySide, ui::Node targetSelectSystem = nullptr);

  void OnCreate() override;
  // Also draws the side that counts as having used the last skill.
  void OnFirstFrame() override;
  void OnDestroy() override;

  // Builds the battle and starts its first wave. It runs once the player is logged in.
  virtual Routine Init() = 0;
  virtual void setAssetBundleNames() = 0;
  virtual void NormalAttackStart() { StartRoutine(normalAttackStart(0.5f)); }
  // An enemy with action conditions may act, or a side is offered a skill turn. Both must end in AutoSkillPerform,
  // PassedThroughSkillAction or NormalAttackStart.
  virtual void ConditionalSkillAction() = 0;
  virtual void NormalSkillAction() = 0;
  virtual void speedChangeReflect();
  virtual Routine RetireAfterVictory();
  Routine normalAttackStart(float intervalSeconds);

  std::vector<std::string> seCueSheetNames = {"battle_common"};
  std::vector<std::string> commonMaterialAssetBundlesNames = {"common_material"};
  std::vector<std::string> materialAssetBundleNames;
  std::vector<std::string> unitAssetBundleNames;
  std::vector<std::string> skillAssetBundleNames;
  std::vector<std::string> iconAssetBundleNames = {"stateicon"};
  std::vector<std::string> backgroundAssetBundleNames;
  std::string currentBackgroundName;
  std::vector<Ref<ConditionalCheckerBase>> conditionalCheckerBases;

 private:
  Routine init();
  Routine AutoTransCoroutine(float waitTime, Callback<> transAction);
  void receivePassiveEffect(const UnitList& receiveUnits, const UnitRef& giveUnit, bool isFromEnemy);

  bool StartAllySkill();
  Routine SufferStatesBeforeAttack(UnitRef attacker);
  bool IsHeldBackByConditions(GeneralUnitController& attacker) const;
  Routine postAttack(UnitRef attackUnit, Shared<UnitList> deadUnitList, AfterAttack afterAction);
  bool DealAdditionalDamage(GeneralUnitController& attacker, UnitList& deadUnits);
  Routine FollowUp(UnitRef attackUnit, Shared<UnitList> deadUnitList, AfterAttack afterAction);
  bool TreatDeadUnit(const UnitRef& unit);

  RoutineHandle autoTransCoroutine;
  // The sides that have passed their skill turn in the decision under way.
  bool skipAllySkill = false;
  bool skipEnemySkill = false;
  bool skipConditionalSkill = false;
};

}  // namespace Lumo
