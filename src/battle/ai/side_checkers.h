// The actions that branch on how the acting side is doing, and those that end a check.
#pragma once

#include <string>

#include "battle/ai/checker_base.h"
#include "battle/ai/fuzzy_calc.h"
#include "battle/state/unit_states.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

// Sends "IsDead" or "IsNotDead".
class LifeAndDeathMonitoring : public CheckerBase {
  void OnEnter() override;
};

// Sends "IsLowHP" or "IsNotLowHP".
class MemberHPCheck : public CheckerBase {
 public:
  explicit MemberHPCheck(float border) : HPBorder(border) {}

 private:
  void OnEnter() override;

  HPCheck hpCheck;
  float HPBorder;  // percent
};

class NegativeStateChecker : public CheckerBase {
 public:
  NegativeStateChecker();
  ~NegativeStateChecker() override;

  std::string DoesNotHaveState = "DoesNotHaveState";
  std::string HasThisState = "HasThisState";

 private:
  void OnEnter() override;
  void searchTarget();
  virtual bool hasState(const GeneralUnitController& unit) const = 0;
};

template <class State, bool exactly = true>
class StateChecker : public NegativeStateChecker {
  bool hasState(const GeneralUnitController& unit) const override {
    return unit.condition.HasUnitState<State>(exactly);
  }
};

using BurnStateChecker = StateChecker<BurnUnitState>;
using CharmStateChecker = StateChecker<CharmUnitState>;
using DarknessStateChecker = StateChecker<DarknessUnitState>;
using DeepDarknessStateChecker = StateChecker<DeepDarknessUnitState>;
using MadnessStateChecker = StateChecker<MadnessUnitState>;
using ParalysisStateChecker = StateChecker<ParalysisUnitState>;
using PoisonStateChecker = StateChecker<PoisonUnitState>;
using ProvokeStateChecker = StateChecker<ProvokeUnitState>;
using SilenceStateChecker = StateChecker<SilenceUnitState>;
using SleepStateChecker = StateChecker<SleepUnitState>;
using StunStateChecker = StateChecker<StunUnitState>;
using SuddenDeathStateChecker = StateChecker<SuddenDeathUnitState>;
using DebuffStateChecker = StateChecker<DebuffUnitState, false>;

class GoToNextState : public CheckerBase {
  void OnEnter() override { SendEvent("GoToNextState"); }
};

// Ends a check that chose nothing: the battle decides again at the end of the frame.
class GoToState1 : public StateAction {
  void OnEnter() override;
  Routine PassTurn();
};

// Ends a check by starting the chosen skill.
class PerformChosenSkill : public CheckerBase {
  void OnEnter() override;
};

}  // namespace Lumo
