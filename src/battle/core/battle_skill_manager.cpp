/*
 * Carries a skill from its choice to its end: the player's queue of reserved panels, the automatic
 * and conditional skills, the music switch and the extra attacks. A start method records the user,
 * attack and team in shared fields, then targets are chosen and a signal hands over to whoever
 * presents the attack. skillTriggering applies the effects, and goBackNormalWork clears the shared
 * state and returns control to the action cycle through PostAttack. One skill is described by
 * these fields at a time, so a start must be matched by its end before the next.
 */
#include "battle/core/battle_skill_manager.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/music_switch_skill_controller.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "core/save/pref_store_key.h"
#include "data/save/pref_store_utils.h"

namespace Lumo {
namespace {

using SceneState = BattleManager::SceneState;

// A list that was never stored gives the same empty result as one that can't be read, so Init
// needs no case of its own for a first run.
std::vector<std::string> LoadPlayedCutins() {
  try {
    const auto stored = PrefStoreUtils::GetObject<PlayedCutinSkillSaveData>(PrefStoreKey::PlayedCutinSkillList);
    if (stored) return stored->GetList();
  } catch (const std::exception&) {
    // A damaged list only means that its cut-ins play once more.
  }
  return {};
}

}  // namespace

// The fallen are counted in the ally list, so that an index here means the same place as in
// LoadAllySkills and SkillPanelRenew.
void BattleSkillManager::Init(const SharedList<AllyUnitData>& allyUnits) {
  playedCutinSkillList = LoadPlayedCutins();
  skillPanelContainerController->Init();
  const UnitList allies = allySide->GetUnitList(false);
  for (int index = 0; index < seq::Size(allies); ++index) LoadAllySkills(index, allies[index]);
  // The enemies' attacks are not read here: the group announces them whenever it sets its slots,
  // and the latest announcement replaces the list.
  skillEnemyGroupController->OnSetSlots.Add(
      Guard([this](const std::vector<Ref<SpecialAttack>>& attacks) { enemySpecialAttacks = attacks; }));
  // Raised last, so that listeners find the panels initialised and the allies' attacks loaded.
  OnInit();
}

// Each ally owns two neighbouring entries of specialAttacks: the ally at index 2 fills entries 4
// and 5. A third skill is ignored, and an ally with a single skill leaves its second entry as it
// was.
void BattleSkillManager::LoadAllySkills(int allyIndex, const UnitRef& unit) {
  int element = allyIndex * 2;
  for (const auto& skill : seq::Take(unit->unitData->specialAttacks, 2))
    specialAttacks.at(element++)->SetSkillData(*skill, unit, battleManager.Get(), nullptr);
}

// The queue runs from oldest to newest and never grows here beyond skillReserveLimit. With a limit
// of 2 and A, B queued, reserving C cancels A and leaves B as number 1 and C as number 2.
void BattleSkillManager::SkillReserve(const PanelRef& trgPanel) {
  isSkillReserve = true;
  // The numbers come off before the queue changes, because a panel dropped below is no longer
  // reached by SkillReserveSequenceSet and would keep its old one.
  SkillReserveSequenceClear();
  if (seq::Size(trgSkillPanelList) >= skillReserveLimit) {
    CurrentSkillPanel()->DispCancelSkill();
    trgSkillPanelList.erase(trgSkillPanelList.begin());
  }
  trgSkillPanelList.push_back(trgPanel);
  trgPanel->SkillReserve();
  SkillReserveSequenceSet();
}

// Leaves the numbers alone; a caller that shows them goes through CancelReservation, which closes
// the gap. Cancelling the second of three turns 1, 2, 3 into 1, 2.
void BattleSkillManager::SkillCancel(const PanelRef& trgPanel) {
  seq::Remove(trgSkillPanelList, trgPanel);
  isSkillReserve = HasSkillList();
}

void BattleSkillManager::CancelReservation(const PanelRef& trgPanel) {
  SkillReserveSequenceClear();
  SkillCancel(trgPanel);
  SkillReserveSequenceSet();
}

void BattleSkillManager::SkillReserveSequenceClear() {
  for (const PanelRef& panel : trgSkillPanelList) panel->SetReserveNum(0);
}

// Numbers start at 1, which leaves 0 for a panel with no place in the queue.
void BattleSkillManager::SkillReserveSequenceSet() {
  int number = 0;
  for (const PanelRef& panel : trgSkillPanelList) panel->SetReserveNum(++number);
}

// Only the head of the queue counts: a ready panel behind one that is cooling does not overtake
// it.
bool BattleSkillManager::CanUseSkillFirstReserve() const {
  if (!HasSkillList()) return false;
  const PanelRef first = CurrentSkillPanel();
  return !first->isCooling && !first->isUnusable;
}

// A field without a HUD has no groups, and so no recast.
bool BattleSkillManager::IsAllyRecast() const {
  return skillPanelContainerController && skillPanelContainerController->IsRecasting;
}

bool BattleSkillManager::IsEnemyRecast() const {
  return skillEnemyGroupController && skillEnemyGroupController->IsRecasting;
}

// Waits for the end of the current frame, not for a cooldown to run out. The delay lets the caller
// return before the cycle is entered again.
Routine BattleSkillManager::waitCooling(Callback<> callback) {
  co_await EndOfFrame();
  callback();
}

// Asks the cycle for a new decision when the chosen skill can't start. If the same choice keeps
// failing, this costs one attempt a frame instead of a nested call each time. GotoNextAttack is
// virtual, so a mode's wrapper takes part.
void BattleSkillManager::DecideAgain() {
  StartRoutine(waitCooling(Guard([this] { battleManager->GotoNextAttack(false); })));
}

// Starts the player's reserved skill. The panel stays in the queue while the skill runs and leaves
// it in FinishReservation.
void BattleSkillManager::SkillStart() {
  const PanelRef panel = CurrentSkillPanel();
  if (panel->isCooling) return DecideAgain();
  panel->SkillUsed();
  isAllySkillUsedNow = true;
  // Remembered apart from the queue, whose head may change while the skill runs if the player
  // reserves another.
  useSkillPanel = panel;
  BeginAttack(panel->trgUnitCtr, panel->GetSpecialAttack());
}

// Starts the skill held in CurrentUseSet, for either side. The user may have fallen since the set
// was chosen, hence the check of its HP before anything is marked as used.
void BattleSkillManager::AutoSkillStart(const UnitRef& user) {
  const Shared<SkillUseSet> set = battleManager->CurrentUseSet;
  if (set->userUnit->Hp() <= 0) return DecideAgain();
  if (user->IsPlayer()) {
    const PanelRef panel = set->skillUse.As<PlayerSkillController>();
    if (panel->isCooling || panel->isPanelRecast) {
      StartRoutine(waitCooling(Method(battleManager, &BattleManager::PassedThroughSkillAction)));
      return;
    }
    // An automatic skill passes through the queue like a reserved one, so that FinishReservation
    // can reset and remove its panel in the same way.
    trgSkillPanelList.push_back(panel);
    panel->SkillReserve();
    panel->SkillUsed();
    isAllySkillUsedNow = true;
    useSkillPanel = panel;
  }
  if (!set->conditionalSkillData) return BeginAttack(set->userUnit, set->skillUse->GetSpecialAttack());
  // The one ConditionalSkill object is refilled for each use, so its data must be set before
  // BeginAttack makes it the current attack.
  battleManager->ConditionalSkill->SetSkillData(*set->conditionalSkillData, set->userUnit, battleManager.Get(),
                                                nullptr);
  BeginAttack(set->userUnit, battleManager->ConditionalSkill);
}

// Both reserved and automatic skills meet here; the music switch and ExAttackStart set the shared
// fields themselves.
void BattleSkillManager::BeginAttack(const UnitRef& user, const Ref<SpecialAttack>& attack) {
  skillUser = user;
  skillUseTeam = user->IsPlayer() ? SkillUseTeam::Player : SkillUseTeam::Enemy;
  currentSpecialAttack = attack;
  turn->isSkillAnimationNow = true;
  // A new list for every attack: a skill that ends before skillTriggering then reports no dead,
  // not those of the attack before.
  latestDeadUnitList = MakeShared<UnitList>();
  // The fallen are among the candidates, for revivals and summons.
  const UnitList allies = allySide->GetSlotUnits();
  const UnitList enemies = enemySide->GetSlotUnits();
  // From here on "ally" means the user's own side, so for an enemy's skill the two lists change
  // places.
  skillTargetSelect(user->IsPlayer() ? allies : enemies, user->IsPlayer() ? enemies : allies);
}

// A music switch has no targets and no special attack, so it skips BeginAttack. The state stays
// Cutin until musicSwitchEnd, the callback given to the switch.
void BattleSkillManager::MusicSwitchStart() {
  isAllySkillUsedNow = turn->isSkillAnimationNow = true;
  useSkillPanel = CurrentSkillPanel();
  skillUser = useSkillPanel->trgUnitCtr;
  battleManager->NowState = SceneState::Cutin;
  battleManager->musicSwitchManager->SwitchMusic(skillUser, Method(this, &BattleSkillManager::musicSwitchEnd));
}

void BattleSkillManager::musicSwitchEnd() {
  isAllySkillUsedNow = turn->isSkillAnimationNow = false;
  battleManager->NowState = SceneState::Battle;
  skillPanelContainerController->ResetSelectedMusicSkillTarget();
  FinishReservation(true);
  // Comes last, once the flags, the state and the queue are settled, since the next decision reads
  // them. No PostAttack is needed here, as a switch fells nobody.
  battleManager->GotoNextAttack(false);
}

// Starts the player's recast, and takes the panel off the queue if its skill was used.
void BattleSkillManager::FinishReservation(bool isUsed) {
  // The recast starts whether or not the skill was used; only the removal from the queue depends
  // on `isUsed`. A skill that its user could not perform therefore keeps its reservation.
  skillPanelContainerController->resetCurrentStatus();
  skillPanelContainerController->RecastStart(false);
  SkillReserveSequenceClear();
  if (HasSkillList() && isUsed && useSkillPanel) {
    useSkillPanel->ChangeNormal();
    seq::Remove(trgSkillPanelList, useSkillPanel);
  }
  SkillReserveSequenceSet();
  isSkillReserve = HasSkillList();
}

// A user that can't act, or can't use skills, goes straight to the common end with an empty list
// of dead, so the cycle still moves on.
void BattleSkillManager::skillTargetSelect(const UnitList& allyUnits, const UnitList& enemyUnits) {
  if (!skillUser->condition.CanAction || !skillUser->condition.CanUseSkill) return goBackNormalWork();
  nowSkillTargets = currentSpecialAttack->SelectTargets(allyUnits, enemyUnits);
  const bool withCutin = ShouldPlayCutin();
  // Set before the signal, so that its listeners already see the Cutin state. CutinEnded brings
  // Battle back.
  if (withCutin) battleManager->NowState = SceneState::Cutin;
  OnAttackReady(withCutin);
}

void BattleSkillManager::CutinEnded() {
  // Runs while the state is still Cutin.
  cutinSkillAfterAction();
  battleManager->NowState = SceneState::Battle;
}

// The order of the tests matters: a sub unit's cut-in plays even when the mode or the player
// leaves cut-ins out. The list of played ones is consulted last, and only under the option to skip
// those already shown.
bool BattleSkillManager::ShouldPlayCutin() const {
  if (currentSpecialAttack->playType != SpecialAttack::SkillPlayType::CutinSkill) return false;
  if (skillUser->IsSubUnit()) return true;
  if (battleManager->IsOmmitCutinSkill() || battleManager->isSkipAllCutinSkill) return false;
  return !battleManager->isSkipShowedCutinSkill ||
         !seq::Contains(playedCutinSkillList, generateCutinSkillCode(*currentSpecialAttack, *skillUser));
}

// The side is part of the code, so the same cut-in counts separately for each: having seen
// "Name:A" from an ally does not skip "Name:E" from an enemy.
std::string BattleSkillManager::generateCutinSkillCode(const SpecialAttack& specialAttack,
                                                       const GeneralUnitController& userUnit) {
  if (specialAttack.cutinPrefabName.empty()) return "";
  return Format("{0}:{1}", specialAttack.cutinPrefabName, userUnit.IsPlayer() ? "A" : "E");
}

// Cut-ins are recorded only while the option is on, so one watched with it off still plays once
// after it is turned on.
void BattleSkillManager::SavePlayedCutinSkillData() {
  if (!battleManager->isSkipShowedCutinSkill) return;
  playedCutinSkillList.push_back(generateCutinSkillCode(*currentSpecialAttack, *skillUser));
  PrefStoreUtils::SetObject(PrefStoreKey::PlayedCutinSkillList, PlayedCutinSkillSaveData{playedCutinSkillList});
  Preferences::Save();
}

// Applies the attack, then repairs what it changed in the field: passives for the revived and the
// summoned first, the user's instant states removed next, and the refresh of the living after
// both, so that it takes in the final states.
void BattleSkillManager::skillTriggering() {
  const SpecialAttackResultData result =
      currentSpecialAttack->SkillEffectTriggering(*skillUser, *battleManager->damageCalculator);
  for (const UnitRef& unit : result.revivalUnits) {
    battleManager->ReloadSpecialAbilityEffect(unit);
    // A revived unit gets back only its permanent passives, whereas a summoned one below has its
    // passive states cleared and then gets the full set.
    battleManager->ReloadPassiveEffect(unit, true);
    if (unit->IsPlayer()) ActivateSkillPanel(unit);
  }
  for (const UnitRef& unit : result.summonUnits) {
    unit->condition.RemoveState(StateSource::PassiveSkill);
    battleManager->ReloadPassiveEffect(unit, false);
  }
  if (!result.summonUnits.empty()) battleManager->ReceivePassiveEffect(result.summonUnits, false);
  skillUser->condition.RemoveInstantState();
  battleManager->AllUnitRefresh(true);
  // Kept until goBackNormalWork hands it to PostAttack, which treats the dead once the attack is
  // over.
  latestDeadUnitList = MakeShared<UnitList>(result.deadUnits);
}

// The common end of a special attack, whether it ran, could not start or was stopped. It clears
// the flags and callbacks before PostAttack, whose last action asks for the next decision and may
// begin another skill.
void BattleSkillManager::goBackNormalWork() {
  isAllySkillUsedNow = turn->isSkillAnimationNow = false;
  if (skillUser->IsPlayer()) {
    battleManager->LatestPlayerSkillEffects = currentSpecialAttack->SkillEffectList;
    // An extra attack came from no reservation, so it must neither start a recast nor touch the
    // queue.
    if (!isAnotherSkill) FinishReservation(skillUser->condition.CanUseSkill && skillUser->isAlive);
  } else if (const auto slot = currentSpecialAttack->skillUseController) {
    slot->ChangeNormal();
    skillEnemyGroupController->RecastStart(false);
  }
  isAnotherSkill = false;
  cutinSkillMiddleAction = cutinSkillAfterAction = nullptr;
  // A user marked as a zombie is put down only now that its own skill is over, and before the idle
  // motions and PostAttack.
  if (skillUser->isZombie) skillUser->Dead(true);
  updateUnitIdleMotion();
  battleManager->PostAttack(skillUser, latestDeadUnitList, Guard([this] { battleManager->GotoNextAttack(false); }));
}

void BattleSkillManager::updateUnitIdleMotion() {
  for (const UnitRef& unit : battleManager->AllUnits(true)) unit->UpdateIdleMotion();
}

// Used when the player retreats during a cut-in. Without a current attack there is nothing to wind
// up, but both signals are still raised around the step.
void BattleSkillManager::ForceStopCutinSkill() {
  OnStopping();
  EffectSignals::OnStateEffectsShown.Dispatch(*skillUser, true);
  if (currentSpecialAttack) goBackNormalWork();
  OnStopped();
}

// Runs an attack outside the queue and the usual target selection: listeners of OnExAttackBegun
// receive both sides, the fallen included, and carry it on.
void BattleSkillManager::ExAttackStart(const UnitRef& skillUnit, const Ref<SpecialAttack>& specialAttack,
                                       Callback<> middleAction, Callback<> afterAction) {
  isAnotherSkill = isAllySkillUsedNow = turn->isSkillAnimationNow = true;
  latestDeadUnitList = MakeShared<UnitList>();
  skillUser = skillUnit;
  currentSpecialAttack = specialAttack;
  const SkillUseTeam before =
      std::exchange(skillUseTeam, skillUnit->IsPlayer() ? SkillUseTeam::Player : SkillUseTeam::Enemy);
  cutinSkillMiddleAction = std::move(middleAction);
  // `afterAction` runs while skillUseTeam still names the extra attack's side; the earlier team
  // returns after it.
  cutinSkillAfterAction = Guard([this, afterAction, before] {
    afterAction();
    skillUseTeam = before;
  });
  OnExAttackBegun(allySide->GetUnitList(false), enemySide->GetUnitList(false));
}

// Does nothing for a unit that is not among the allies, whose index is negative. Panels without
// skill data are passed over.
void BattleSkillManager::ActivateSkillPanel(const UnitRef& unit) {
  const PlayerSkillGroupController& container = *skillPanelContainerController;
  const int index = allySide->GetUnitIndex(unit);
  if (index < 0) return;
  const auto panels = container.SkillsOf(*container.skillSlotList.at(index));
  for (const PanelRef& panel : panels) {
    if (panel->skillData) panel->PanelComeback();
  }
  if (!panels.empty()) container.MusicSwitch->PanelComeback();
}

void BattleSkillManager::ActivateAllSkillPanel() {
  for (const UnitRef& unit : allySide->GetUnitList(false)) ActivateSkillPanel(unit);
}

// Gives an ally's place to another unit. The new unit's attacks replace the old ones at the same
// index before the slot is handed over, and the watch for death is set for the newcomer.
void BattleSkillManager::SkillPanelRenew(int allyIndex, const UnitRef& changeUnit) {
  PlayerSkillGroupController& container = *skillPanelContainerController;
  const Shared<SkillSlot> slot = container.skillSlotList.at(allyIndex);
  LoadAllySkills(allyIndex, changeUnit);
  HandSlotTo(changeUnit, slot);
  container.WatchForDeath(slot, changeUnit);
  container.MusicSwitch->ChangeUnit();
  container.AddRecastPanel(*slot);
}

// Unit and slot are tied together first, and the controllers are initialised last, once the slot
// holds the new unit's skill data.
void BattleSkillManager::HandSlotTo(const UnitRef& unit, const Shared<SkillSlot>& slot) {
  unit->SetSkillSlot(slot);
  SkillGroupController::setSkillData(*slot, unit);
  for (const auto& controller : slot->SlotList) controller->ContainerInit();
}

LUMO_RECORD_TYPE(PlayedCutinSkillSaveData);

}  // namespace Lumo
