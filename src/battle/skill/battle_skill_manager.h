// Reserves and runs the special attacks of both sides, one at a time: it chooses the targets, presents the attack,
// applies its effects and hands the turn back to the battle.
//
// The bodies are in battle_skill_manager.cpp (the queue, start and end), _sequences.cpp (the presentations) and
// _save.cpp (conversion and the battle save).
#pragma once

#include "base/record.h"
#include "battle/data/skill_effect_data.h"
#include "battle/data/unit_list.h"
#include "battle/skill/special_attack.h"
#include "engine/animation/tween.h"

namespace Lumo {

class BattleManager;
class MultiTargetSkillAnimation;
class SkillAnimationController;
class SkillEnemyGroupController;
class SkillNameController;
class SkillPanelContainerController;
class SkillPanelController;
struct AllyUnitData;
struct QuestBattleSaveEnemySkillGroupData;
struct QuestBattleSaveSkillGroupData;
struct SkillSlot;

// The cut-ins that have been shown, as they are stored in the preferences.
struct PlayedCutinSkillSaveData {
  std::vector<std::string> GetList() const { return storeStrings; }

  std::vector<std::string> storeStrings;
};
LUMO_RECORD(PlayedCutinSkillSaveData, void, storeStrings);

class BattleSkillManager : public Component {
 public:
  enum class SkillUseTeam { Player, Enemy };
  using PanelRef = Ref<SkillPanelController>;

  static constexpr int NOTCUTIN_BG_ORDER = 1;
  static constexpr int CUTIN_BG_ORDER = 200;

  // After the units are placed, whose own records are the ones that count.
  void Init(const SharedList<AllyUnitData>& allyUnits);

  // The player's queue. A reservation beyond the limit drops the oldest.
  void SkillReserve(const PanelRef& trgPanel);
  void SkillCancel(const PanelRef& trgPanel);
  void SkillReserveSequenceClear();
  void SkillReserveSequenceSet();
  bool CanUseSkillFirstReserve() const;
  PanelRef CurrentSkillPanel() const { return trgSkillPanelList.at(0); }

  // These start the first reservation; the battle's CurrentUseSet; and the reserved music switch.
  void SkillStart();
  void AutoSkillStart(const UnitRef& user);
  void MusicSwitchStart();
  // An attack that comes from no panel. `middleAction` runs 3 s into its cut-in, `afterAction` at its end.
  void ExAttackStart(const UnitRef& skillUnit, const Ref<SpecialAttack>& specialAttack, Callback<> middleAction,
                     Callback<> afterAction);
  // The player retreats during a cut-in.
  void ForceStopCutinSkill();

  // The panels after a revival, a continue, and a change of unit.
  void ActivateSkillPanel(const UnitRef& unit);
  void ActivateAllSkillPanel();
  void SkillPanelRenew(int allyIndex, const UnitRef& changeUnit);

  // False when the unit does not hold that skill, or not of that category.
  bool ConvertSkillIfValid(const UnitRef& unit, SkillEffectData::ConvertCategory convertCategory, int beforeSkillMstId,
                           int afterSkillMstId);

  Shared<QuestBattleSaveSkillGroupData> ConvertToSaveData(bool isAfterContinue);
  void RestoreFromSaveData(const QuestBattleSaveSkillGroupData& saveSkillGroupData);
  Shared<QuestBattleSaveEnemySkillGroupData> ConvertToSaveDataEnemy() const;
  void RestoreFromSaveDataEnemy(const QuestBattleSaveEnemySkillGroupData& saveSkillGroupData);

  // Presentation.
  void CutinSkillEnd();
  void BattleCameraActivate(bool active);
  void HideCutinStage();
  void WaveClearBgEffect(bool isOn);
  void DisableSkillBG();
  void noneCutinSkillBgCtr(bool isDisp) { skillBgCtr(isDisp, false); }
  void cutinSkillBgCtr(bool isDisp) { skillBgCtr(isDisp, true); }
  void uiMove(bool isAway);

  // Bound by BattleHud.
  Ref<BattleManager> battleManager;
  Ref<SkillPanelContainerController> skillPanelContainerController;
  Ref<SkillEnemyGroupController> skillEnemyGroupController;
  Ref<SkillAnimationController> skillAnimationController;
  std::vector<Ref<SpecialAttack>> specialAttacks;  // those on the panels: two for each ally position
  Ref<SkillNameController> SkillNameWindow;
  Ref<SceneObject> ObjNoneCutinBg;
  Ref<SceneObject> uiAll;

  bool IsDisableSkillPanel = false;  // a tap shows the message instead of reserving
  std::string MessageAtDisavleSkillPanel;
  bool isAllySkillUsedNow = false;
  bool isSkillReserve = false;
  bool isSkillAnimationNow = false;
  bool IsNowConditionalSkill = false;
  UnitRef skillUser;
  SkillUseTeam skillUseTeam{};
  Ref<SpecialAttack> currentSpecialAttack;

 private:
  static constexpr int skillReserveLimit = 3;

  bool HasSkillList() const { return !trgSkillPanelList.empty(); }
  void LoadAllySkills(int allyIndex, const UnitRef& unit);
  static void HandSlotTo(const UnitRef& unit, const Shared<SkillSlot>& slot);
  Routine waitCooling(Callback<> callback);
  void DecideAgain();
  void BeginAttack(const UnitRef& user, const Ref<SpecialAttack>& attack);
  void skillTargetSelect(const UnitList& allyUnits, const UnitList& enemyUnits);
  bool ShouldPlayCutin() const;
  void skillTriggering();
  void goBackNormalWork();
  void FinishReservation(bool isUsed);
  void musicSwitchEnd();
  void updateUnitIdleMotion();
  static std::string generateCutinSkillCode(const SpecialAttack& specialAttack, const GeneralUnitController& userUnit);
  void SavePlayedCutinSkillData();
  void continueReserveStatus();

  void StartWithoutCutin(bool isLargeEnemy);
  void cutinSkillStart(const UnitList& targetUnitList);
  void IntroduceEnemyCutin(Callback<> speak);
  void OnCompleteCutinSkillIntroduction() { tweenCutinSkillIntroduction = nullptr; }
  Routine playCutinSkillVoice(UnitList targets);
  Routine StartSkillMiddleAction();
  UnitList GetUndamageTargetUnits() const { return currentSpecialAttack->AllTargets(); }
  void undamagingSkillStart(const UnitList& targetUnits, bool isMoveCamera);
  void singleTargetSkillStart();
  void skipCutinSkillStart();
  Routine singleTargetSkillSequence(UnitRef targetUnit, bool isMoveCamera);
  void singleTargetSkillEnd();
  void multiTargetSkillStart(bool isLargeEnemy);
  Routine multiTargetSkillSequence(bool isLargeEnemy);
  void multiTargetSkillHitOnly();
  void multiTargetSkillAttackEffectPlay(const std::string& effId, int eventInt);
  void multiTargetSkillFinishEffectPlay();
  void multiTargetSkillMuzzleflashPlay();
  void multiTargetSkillDamageEnd(Vec3 moveBackPos, int baseSortingOrder);
  Vec3 multiAttackSkillEffectPos() const;
  Vec3 multiAttackSkillEffectBattleFieldPos() const;
  Routine exAttackSequence(UnitList allyUnits, UnitList enemyUnits);

  void OpenStage();
  void CloseStage();
  Routine WindUp();
  Routine StepForward(float seconds);
  Ref<SceneObject> PlaceEffect(const ui::Node& effect, Vec3 position);
  static void effectEnchant(const GeneralUnitController& unit);
  void skillBgCtr(bool isDisp, bool isCutin);

  std::vector<PanelRef> trgSkillPanelList;  // oldest first
  PanelRef useSkillPanel;
  std::vector<Ref<SpecialAttack>> enemySpecialAttacks;
  UnitList nowSkillTargets;
  Shared<UnitList> latestDeadUnitList = MakeShared<UnitList>();
  bool isAnotherSkill = false;  // the running attack came from no panel
  Callback<> cutinSkillMiddleAction;
  Callback<> cutinSkillAfterAction;
  std::vector<std::string> playedCutinSkillList;

  Ref<SceneObject> nowSkillPrefab;
  Ref<MultiTargetSkillAnimation> currentMultiTargetSkillAnimation;
  Tween tweenCutinSkillIntroduction;
  Tween tweenSkillBg;
  Tween tweenHideField;
  Tween tweenWaveClear;
  bool isDisabledSkillBg = false;
};

}  // namespace Lumo
