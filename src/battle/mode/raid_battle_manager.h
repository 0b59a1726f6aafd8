// The raid battle: the party and its reserves against one raid stage, whose enemies start with the HP that every
// earlier attempt left them. The boss's fall wins, even with minions standing; the last party member's fall with no
// reserve left, or a retire, loses. Either way the damage to each enemy goes to the server, and the raid result
// follows.
//
// The bodies are in raid_battle_manager.cpp (loading, the fight, the end) and raid_layouts.cpp.
#pragma once

#include <string>
#include <vector>

#include "api/records/raid_records.h"
#include "battle/core/battle_manager.h"
#include "battle/unit/unit_manager.h"
#include "screen/scene/back_button_manager.h"

namespace Lumo {

class Animator;
class BattleSubUnitManager;
class RaidBattleManager;
class RaidParameter;
class RaidBossStatusPanelController;
class ScorePanelController;
class UiText;
struct RaidBattleData;
struct RaidResultTransitionData;

// The enemies of a raid. The boss carries the large panel, which hiding and showing the side leave alone, and takes
// the minions that run away on foot with it when it vanishes.
class RaidEnemyUnitManager : public UnitManager {
 public:
  // The boss stands. A stage without a boss is fought to its last enemy, or it would never end.
  bool CanContinueBattle() const override { return bossUnit ? bossUnit->isAlive : UnitManager::CanContinueBattle(); }
  SharedList<UnitData> BeforeFill(const SharedList<UnitData>& records, BattleManager& battle) override;
  void OnFilling(const SharedList<UnitData>& records) override;
  void SetStatusPanel(const UnitRef& unit, const Ref<StatusPanelController>& statusPanel) override;
  void HideAll() override;
  // An enemy that starts the battle beaten plays its death here.
  void ShowAll() override;

  const Ref<RaidBossStatusPanelController>& BossStatusPanel() const { return bossStatusPanel; }
  const UnitRef& BossUnit() const { return bossUnit; }

  Ref<RaidBattleManager> raidBattleManager;
  Ref<RaidBossStatusPanelController> bossStatusPanel;  // the scene's one boss panel, as on the manager

 private:
  Routine LeadFollowers();

  UnitRef bossUnit;
};

// The banner that opens the raid, with the states "final_in" and "final_out".
class RaidStartAnimController : public Component {
 public:
  ui::Node Layout();
  // Each ends when its animation has played; the out-animation then hides the banner.
  RoutineHandle StartInAnim();
  RoutineHandle StartOutAnim();
  void PlayAnimation(const std::string& name);
  static Routine WaitEndAnimation(Ref<Animator> animator, Callback<> onAnimationEnd);
  Ref<Animator> startAnim;
};

class RaidBattleManager : public BattleManager, public IBattleBackButtonInterface {
 public:
  static constexpr char RemainingTurnFormat[] = "{0} TURN";
  // Starts loading the bundles of the raid that the parameter holds, for the party screen to call as it closes.
  static void LoadBundlesAhead(const RaidParameter& parameter);

  ui::Node Layout();

  bool IsDuringTurnWaiting() const override;
  SkillEffectData::TargetBattleType BattleType() const override {
    return SkillEffectData::TargetBattleType::MultiBattle;
  }
  std::string BossPrefabName() const override;
  void WaveTurnIncrement() override;
  void ReloadLeaderEffect() override;
  using BattleManager::ReloadPassiveEffect;
  void ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent) override;
  void GotoNextAttack(bool isReload) override;
  bool CanStepIn(const UnitList& fallen) const override;
  bool StepIn(const UnitList& fallen) override;
  bool LetsActionEndBeforeRetreat() const override { return true; }
  void KeepOutcome(const BattleDecision& decision) override;
  void EnemyAllDead() override;
  void AllyAllDead() override;
  void GameOver() override;
  void OnClickBackButton() override;

  UnitRef BossUnit() const;
  // The tap on the result banner, and the automatic change after it.
  void TransitionAfterBattle();
  void StartAutoTransAfterBattle();

  std::vector<std::string> campaignEffectTypes = {"UP_ATK_RATIO", "UP_DEF_RATIO"};
  Ref<SceneObject> raidStartEffectObject;
  int64_t RaidBattleDataId = 0;
  Shared<Lumo::RaidBattleData> RaidBattleData;
  Ref<Lumo::BattleSubUnitManager> BattleSubUnitManager;
  int damageScoreTotal = 0;
  Ref<UiText> TurnText;
  Ref<RaidStartAnimController> startAnimController;
  Ref<Animator> ResultWinAnim;
  Ref<Animator> ResultLoseAnim;
  Ref<RaidBossStatusPanelController> bossStatusPanel;
  Ref<ScorePanelController> scorePanelController;
  Shared<RaidResultTransitionData> raidResultParameter;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  Routine Init() override;
  using BattleManager::setAssetBundleNames;
  void setAssetBundleNames() override;
  void ConditionalSkillAction() override;
  void NormalSkillAction() override;

 private:
  bool ReadBattleData();
  // The units whose bundles a raid loads, and its backgrounds after `backgrounds`.
  static SharedList<UnitData> BundleUnits(const Lumo::RaidBattleData& battle);
  static std::vector<std::string> Backgrounds(const Lumo::RaidBattleData& battle, std::vector<std::string> backgrounds);
  void RefuseBattle(const std::string& reason);
  Routine LoadResources();
  Routine PlaceUnits();
  void SetRemnantHp();
  void PrepareFight();
  void applyCampaignEffect(const UnitList& units);
  Routine startBattle();
  void WriteTurnText();
  void updateDamageScore();
  Routine raidClear();
  Routine gameOver();
  Routine transitionToResultScene(bool isWin);
  void KeepFinish();
  std::vector<int> AddDamageList() const;
  bool IsBossDead() const;
  RaidEnemyUnitManager& Enemies() const;

  bool isPartyAppearing = false;
  FinishRaidBattleReq finish;  // as decided
};

}  // namespace Lumo
