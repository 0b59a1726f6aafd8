/*
 * Each action here answers a graph by sending an event whose name picks the next state. The side
 * checks call init first, so they judge the units of the side acting now. The last two actions
 * lead out of a check, either by passing the turn or by starting the skill that an earlier step
 * chose.
 */
#include "battle/ai/side_checkers.h"

#include "battle/core/battle_manager.h"
#include "battle/skill/skill_slot.h"
#include "battle/state/unit_states.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

template <class State, bool exactly>
bool StateChecker<State, exactly>::hasState(const GeneralUnitController& unit) const {
  return unit.condition.HasUnitState<State>(exactly);
}

// The header declares these instantiations extern, so a state checker added there needs its line
// here too, or the program will not link.
template class StateChecker<BurnUnitState>;
template class StateChecker<CharmUnitState>;
template class StateChecker<DarknessUnitState>;
template class StateChecker<DeepDarknessUnitState>;
template class StateChecker<MadnessUnitState>;
template class StateChecker<ParalysisUnitState>;
template class StateChecker<PoisonUnitState>;
template class StateChecker<ProvokeUnitState>;
template class StateChecker<SilenceUnitState>;
template class StateChecker<SleepUnitState>;
template class StateChecker<StunUnitState>;
template class StateChecker<SuddenDeathUnitState>;
template class StateChecker<DebuffUnitState, false>;

NegativeStateChecker::NegativeStateChecker() = default;
NegativeStateChecker::~NegativeStateChecker() = default;

void LifeAndDeathMonitoring::OnEnter() {
  init();
  SendEvent(DeadUnits().empty() ? "IsNotDead" : "IsDead");
}

void MemberHPCheck::OnEnter() {
  init();
  // Every member is rolled for separately, so several weakened ones make a yes likelier. At border
  // 40, a member at 35 percent HP gives a yes in 70 of 100 rolls.
  const auto isLow = [this](const UnitRef& unit) { return hpCheck.IsLowHP(HPBorder, *unit, true); };
  SendEvent(seq::Any(LivingUnits(), isLow) ? "IsLowHP" : "IsNotLowHP");
}

void NegativeStateChecker::OnEnter() {
  init();
  searchTarget();
}

void NegativeStateChecker::searchTarget() {
  const bool isFound = seq::Any(LivingUnits(), [this](const UnitRef& unit) { return hasState(*unit); });
  SendEvent(isFound ? HasThisState : DoesNotHaveState);
}

void GoToState1::OnEnter() {
  SendEvent("GoToState_1");
  StartRoutine(PassTurn());
}

Routine GoToState1::PassTurn() {
  // Lets OnEnter return before the battle is told, instead of calling it from inside the graph's
  // step.
  co_await EndOfFrame();
  Owner().GetComponent<BattleManager>()->PassedThroughSkillAction();
}

void PerformChosenSkill::OnEnter() {
  init();
  SendEvent("GoToState_1");
  // Relies on the step that led here having filled CurrentUseSet.
  battleManager->AutoSkillPerform(battleManager->CurrentUseSet->userUnit);
}

}  // namespace Lumo
