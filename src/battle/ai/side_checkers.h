// The actions that branch on how the acting side is doing, and those that end a check.
#pragma once

#include <string>

#include "battle/ai/checker_base.h"
#include "battle/ai/fuzzy_calc.h"

namespace Lumo {

class GeneralUnitController;
// The states that the checkers below look for (battle/state/unit_states.h).
class BurnUnitState;
class CharmUnitState;
class DarknessUnitState;
class DebuffUnitState;
class DeepDarknessUnitState;
class MadnessUnitState;
class ParalysisUnitState;
class PoisonUnitState;
class ProvokeUnitState;
class SilenceUnitState;
class SleepUnitState;
class StunUnitState;
class SuddenDeathUnitState;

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

// Compiled once, for the states below, in side_checkers.cpp.
template <class State, bool exactly = true>
class StateChecker : public NegativeStateChecker {
  bool hasState(const GeneralUnitController& unit) const override;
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

extern template class StateChecker<BurnUnitState>;
extern template class StateChecker<CharmUnitState>;
extern template class StateChecker<DarknessUnitState>;
extern template class StateChecker<DeepDarknessUnitState>;
extern template class StateChecker<MadnessUnitState>;
extern template class StateChecker<ParalysisUnitState>;
extern template class StateChecker<PoisonUnitState>;
extern template class StateChecker<ProvokeUnitState>;
extern template class StateChecker<SilenceUnitState>;
extern template class StateChecker<SleepUnitState>;
extern template class StateChecker<StunUnitState>;
extern template class StateChecker<SuddenDeathUnitState>;
extern template class StateChecker<DebuffUnitState, false>;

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
