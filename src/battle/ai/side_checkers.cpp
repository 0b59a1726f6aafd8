#include "battle/ai/side_checkers.h"

#include "battle/core/battle_manager.h"
#include "battle/skill/skill_slot.h"

namespace Lumo {

NegativeStateChecker::NegativeStateChecker() = default;
NegativeStateChecker::~NegativeStateChecker() = default;

void LifeAndDeathMonitoring::OnEnter() {
  init();
  SendEvent(DeadUnits().empty() ? "IsNotDead" : "IsDead");
}

void MemberHPCheck::OnEnter() {
  init();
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
  co_await EndOfFrame();
  Owner().GetComponent<BattleManager>()->PassedThroughSkillAction();
}

void PerformChosenSkill::OnEnter() {
  init();
  SendEvent("GoToState_1");
  battleManager->AutoSkillPerform(battleManager->CurrentUseSet->userUnit);
}

}  // namespace Lumo
