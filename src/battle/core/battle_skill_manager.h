// Reserves and runs the special attacks of both sides, one at a time: it chooses the targets, announces the attack,
// applies its effects when told and hands the turn back to the battle once the attack has ended.
//
// It shows nothing itself: the looks hear its events and direct the attack's presentation
// (hud/special_attack_director.h), calling skillTriggering as the attack lands and goBackNormalWork at its
// end. The bodies are in battle_skill_manager.cpp (the queue, start and end) and _save.cpp (conversion and the
// battle save).
#pragma once

#include "base/event.h"
#include "base/record.h"
#include "battle/data/skill_effect_data.h"
#include "battle/data/unit_list.h"
#include "battle/skill/skill_turn_state.h"
#include "battle/skill/special_attack.h"
#include "engine/scene/component.h"

namespace Lumo {

class BattleManager;
class SkillEnemyGroupController;
class PlayerSkillController;
class PlayerSkillGroupController;
class UnitManager;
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
  using PanelRef = Ref<PlayerSkillController>;

  // After the units are placed, whose own records are the ones that count.
  void Init(const SharedList<AllyUnitData>& allyUnits);

  // The player's queue. A reservation beyond the limit drops the oldest.
  void SkillReserve(const PanelRef& trgPanel);
  void SkillCancel(const PanelRef& trgPanel);
  // A reservation was cancelled: the rest move up.
  void CancelReservation(const PanelRef& trgPanel);
  void SkillReserveSequenceClear();
  void SkillReserveSequenceSet();
  bool CanUseSkillFirstReserve() const;
  // Whether a side's recast runs, while which its skills wait.
  bool IsAllyRecast() const;
  bool IsEnemyRecast() const;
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

  // The battle is over: no attack is shown any more.
  void EndOfBattle() { OnBattleOver(); }

  // What the presentation of an attack calls: the targets once the user has stepped forward, the effects as the
  // attack lands, and the end, which hands the turn back.
  void skillTargetSelect(const UnitList& allyUnits, const UnitList& enemyUnits);
  void skillTriggering();
  void goBackNormalWork();
  // A cut-in has been shown: it is not shown again when the player skips those seen. Once it has ended, the battle
  // goes on.
  void SavePlayedCutinSkillData();
  void CutinEnded();
  UnitList GetUndamageTargetUnits() const { return currentSpecialAttack->AllTargets(); }

  // What the looks hear. Init has run; the targets are chosen and the attack is to be shown, as a cut-in (the scene
  // is then in its cut-in) or not;
  // an attack from no panel begins, to be shown from the user's step forward to skillTargetSelect with the sides
  // handed; a retreat stops the attack under way (before and after the attack ends); the battle is over.
  Event<> OnInit;
  Event<bool> OnAttackReady;
  Event<const UnitList&, const UnitList&> OnExAttackBegun;
  Event<> OnStopping;
  Event<> OnStopped;
  Event<> OnBattleOver;

  // Bound by BattleHud.
  Ref<BattleManager> battleManager;
  Ref<UnitManager> allySide;  // the sides
  Ref<UnitManager> enemySide;
  Ref<PlayerSkillGroupController> skillPanelContainerController;
  Ref<SkillEnemyGroupController> skillEnemyGroupController;
  std::vector<Ref<SpecialAttack>> specialAttacks;  // those on the panels: two for each ally position

  bool IsDisableSkillPanel = false;  // a tap shows the message instead of reserving
  std::string MessageAtDisavleSkillPanel;
  bool isAllySkillUsedNow = false;
  bool isSkillReserve = false;
  bool IsNowConditionalSkill = false;
  const Shared<SkillTurnState> turn = MakeShared<SkillTurnState>();  // what the slots read
  UnitRef skillUser;
  SkillUseTeam skillUseTeam{};
  Ref<SpecialAttack> currentSpecialAttack;
  UnitList nowSkillTargets;
  Callback<> cutinSkillMiddleAction;  // an attack from no panel runs it 3 s into its cut-in

 private:
  static constexpr int skillReserveLimit = 3;

  bool HasSkillList() const { return !trgSkillPanelList.empty(); }
  void LoadAllySkills(int allyIndex, const UnitRef& unit);
  static void HandSlotTo(const UnitRef& unit, const Shared<SkillSlot>& slot);
  Routine waitCooling(Callback<> callback);
  void DecideAgain();
  void BeginAttack(const UnitRef& user, const Ref<SpecialAttack>& attack);
  bool ShouldPlayCutin() const;
  void FinishReservation(bool isUsed);
  void musicSwitchEnd();
  void updateUnitIdleMotion();
  static std::string generateCutinSkillCode(const SpecialAttack& specialAttack, const GeneralUnitController& userUnit);
  void continueReserveStatus();

  std::vector<PanelRef> trgSkillPanelList;  // oldest first
  PanelRef useSkillPanel;
  std::vector<Ref<SpecialAttack>> enemySpecialAttacks;
  Shared<UnitList> latestDeadUnitList = MakeShared<UnitList>();
  bool isAnotherSkill = false;  // the running attack came from no panel
  std::vector<std::string> playedCutinSkillList;
  Callback<> cutinSkillAfterAction;
};

}  // namespace Lumo
