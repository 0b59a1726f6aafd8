// The battle against another player's party. Both sides fight by themselves for at most 98 turns, after which the side
// with more HP left wins, a tie going to the player. The player's only move is the EX attack of the deck's sub unit,
// earned once the party has fallen to 30 % of its HP. The running battle's id is kept in the preferences until the
// server has taken the result, so that the title can close a battle that was cut off.
//
// The bodies are in arena_battle_manager.cpp (loading, the fight, the end), arena_battle_parts.cpp (the sides, the EX
// button and the rule view) and arena_layouts.cpp.
#pragma once

#include <optional>
#include <string>

#include "api/records/battle_status.h"
#include "base/error.h"
#include "battle/core/battle_manager.h"
#include "battle/data/arena_battle_data.h"
#include "battle/mode/arena_kept_finish.h"
#include "battle/mode/limited_arena_finish.h"
#include "battle/unit/relocatable_unit_manager.h"
#include "battle/unit/unit_manager.h"
#include "data/entity/arena_entities.h"
#include "engine/animation/tween.h"
#include "screen/scene/back_button_manager.h"

namespace Lumo {

class Animator;
class PvPStartController;
class PvpStartParameter;
class SkillPanelPopupController;
class SpecialAttack;
class UiButton;
class UiImage;
class UiText;
struct PvpResultTransitionData;

// Either side, placed by the party's formation from the formation file.
class ArenaUnitManager : public RelocatableUnitManager {
 public:
  static constexpr char UnitFormationJsonPath[] = "Asset/Json/Battle/UnitFormation/{0}.json";

  void Init() override;
  using RelocatableUnitManager::SetUnitPosition;
  void SetUnitPosition(FormationSkillData::FormationType formationType);
  void InitUnits(const SharedList<UnitData>& units, BattleManager& manager,
                 FormationSkillData::FormationType formationType);

  std::string FormationJsonFile = "ArenaFormationSet";

 protected:
  std::vector<int> SortingOrders() const override { return {15, 25, 10, 20, 30}; }
  std::vector<int> OrderPositions() const override { return {5, 2, 4, 1, 3}; }
};

// The side's extra unit, which does not fight: its first skill with a cut-in is the EX attack.
class ArenaAllySubUnitManager : public UnitManager {
 public:
  void InitUnits(const SharedList<UnitData>& units, BattleManager& manager);
  void SetStatusPanel(const UnitRef&, const Ref<StatusPanelController>&) override {}

  UnitRef GetSkillUnit();
  Shared<SkillData> GetSkillData();
  // Null when the sub unit or its skill is missing.
  Ref<SpecialAttack> GetSpecialAttack(const BattleManager& manager);

  Ref<SpecialAttack> specialAttack;

 protected:
  void AfterInit() override;

 private:
  UnitRef skillUnit;
  Shared<SkillData> skill;
};

enum class ExAttackStatus { None, Achievement, ExAttackWait, Use, AfterUse };

// The EX button: the sub unit's picture under a cover that empties as the party nears 30 %, and a caption on a hold.
class ExAttackButtonController : public Component {
 public:
  static constexpr float SKILL_EXPLANATION_TIME = 1.0f;
  static constexpr Color ActiveColor = Color::Bytes(255, 255, 255, 255);
  static constexpr Color InactiveColor = Color::Bytes(150, 150, 150, 255);

  ui::Node Layout();
  void Init(const UnitRef& skillUnit, const Shared<SkillData>& skillData);
  void ChangePanel(ExAttackStatus newStatus);
  void UpdateGage(float percentage);
  void Reserve(ExAttackStatus newStatus);
  void EndAnimSkillTapAnim();
  void BtPush();
  void BtRelease() { isTap = false; }
  bool CheckSkillCaptionTimeOver() const { return tapTime >= SKILL_EXPLANATION_TIME; }
  void ShowDisableMessage();
  void ShowAfterUseMessage();

  Ref<SkillPanelPopupController> skillPanelPopup;
  Ref<UiButton> button;
  Ref<UiImage> iconImage, iconCover, frameImage, afterSkillUseImage;
  Ref<SceneObject> skillNotSetIndicator, effReserve, effSkillStart, effCoolTime;
  std::vector<Ref<SceneObject>> effRecastEnds;  // what shows that the EX attack is ready
  float coverTweenDuration = 0.3f;
  Ease coverTweenEase = Ease::OutQuad;
  bool isTap = false;
  float tapTime = 0;
  Shared<SkillData> skillData;
  ExAttackStatus status = ExAttackStatus::None;
  Callback<> onClick;  // the battle's answer to a tap

 protected:
  void OnFrame() override;

 private:
  void OnClick() {
    if (onClick) onClick();
  }
  void skillPopupOpen();
  void ShowCaption(const std::string& text);
  Tween gageTween;
};

// The limited arena's rule list, behind a button that the other arenas hide.
class RuleButtonlController : public Component {
 public:
  ui::Node Layout();
  void Init(BattleManager& manager, const Shared<Battle::LimitedArenaData>& limitedArena);
  void Show();
  void setBattleDetailText(const SharedList<BattleDetailData>& battleDetails);
  void OnPause(bool paused) override;

  Ref<UiButton> button;
  Ref<SceneObject> objPopupRule;
  Ref<UiText> detailText;
  Ref<SceneObject> objPopupInner;
  BattleManager* battleManager = nullptr;
  bool isCloseWithSuspend = false;

 private:
  void pauseOn();
  void pauseOff();
};

class ArenaBattleManager : public BattleManager, public IBattleBackButtonInterface {
 public:
  // Starts loading the bundles of the battle that the parameter holds, for the party screen to call as it closes.
  static void LoadBundlesAhead(const PvpStartParameter& parameter);

  static constexpr char PrefStoreBattleId[] = "ArenaBattle_BattleId";
  static constexpr char PrefStoreChallengeCupBattleId[] = "ArenaBattle_ChallengeCup_BattleId";
  static constexpr int BattleTurnNum = 98;
  static constexpr float ExAttackAchievementHp = 0.3f;
  static constexpr int timeoutErrorCode = 104;
  using ExAttackStatus = Lumo::ExAttackStatus;

  ui::Node Layout();

  bool IsOmmitCutinSkill() const override { return isOmmitCutinSkill; }
  SkillEffectData::TargetBattleType BattleType() const override;
  std::string OmmitCutinSkillMsg() const override;
  bool IsLimitedPassiveSkill() const override { return isLimitedPassiveSkill; }
  void WaveTurnIncrement() override;
  void ReloadLeaderEffect() override;
  void GotoNextAttack(bool isReload) override;
  void KeepOutcome(const BattleDecision& decision) override;
  void EnemyAllDead() override;
  void AllyAllDead() override;
  void GameOver() override;
  void AutoSwitch() override {}
  void OnClickBackButton() override;
  virtual void TimeOut();

  ExAttackStatus ExStatus() const { return exAttackStatus; }
  int ExAttackDamage() const { return exAttackDamage; }
  int ExAttackCount() const { return exAttackCount; }
  void OnClickExAttackButton();
  void UpdateExAttackStatus();
  float GetExAttackAchievementRemainPercentage() const;
  // The tap on the result banner.
  void TransitionAfterBattle();

  Ref<ArenaAllySubUnitManager> AllySubUnitManager;
  int64_t ArenaBattleDataId = 0;
  Shared<Lumo::ArenaBattleData> ArenaBattleData;
  bool isOmmitCutinSkill = false;
  bool isLimitedPassiveSkill = false;
  Ref<PvPStartController> PvPStart;
  Shared<PvpBattleUserInfo> playerInfo, rivalInfo;
  Ref<UiText> TurnCountText, playerName, rivalName;
  Ref<Animator> ResultWinAnim, ResultLoseAnim;
  Shared<BaseInitialData> arenaResultParameter;
  std::string resultSceneName;
  Ref<ExAttackButtonController> exAttackButton;
  Ref<RuleButtonlController> ruleButtonl;
  ExAttackStatus exAttackStatus = ExAttackStatus::None;
  int exAttackDamage = 100;
  int exAttackCount = 0;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  Routine Init() override;
  using BattleManager::setAssetBundleNames;
  void setAssetBundleNames() override;
  void ConditionalSkillAction() override;
  void NormalSkillAction() override;
  void speedChangeReflect() override;

 private:
  float PartyHpRatio() const;
  ArenaUnitManager& Allies() const;
  ArenaUnitManager& Rivals() const;
  void StoreBattleId();
  void ReadPicturesAhead(const Lumo::ArenaBattleData& battle);
  static SharedList<UnitData> BundleUnits(const Lumo::ArenaBattleData& battle);
  static std::vector<std::string> Backgrounds(const Lumo::ArenaBattleData& battle,
                                              std::vector<std::string> backgrounds);
  Routine LoadResources();
  Routine PlaceUnits();
  void PrepareFight();
  void applyFieldEffect(const UnitList& units);
  void applyLimitedSkill(const UnitList& units);
  void applyCampaign(const UnitList& units);
  Routine startBattle();
  void ShowField(bool isShown);
  void WriteTurnText();
  void exAttackAction();
  void ShowResult(bool isWin);
  Routine transitionToResultScene(ArenaBattleStatus status);
  void KeepFinish(ArenaBattleStatus status);
  Routine SendFinish();

  // The finish as decided: the regular arena's and the cup's, or the limited arena's.
  ArenaKeptFinish arenaFinish;
  LimitedArenaFinish limitedFinish;
};

}  // namespace Lumo
