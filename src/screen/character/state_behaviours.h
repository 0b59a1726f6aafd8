// What the states of a character's animator do: presets reserve a state on each other layer, those layers change when
// they are ready, and the eyes close now and then.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "screen/character/rich_spine_const.h"

namespace Lumo {

// The side that StateReserveTransitions writes to: it stores which state a layer should change to
// next.
class ITransitionReservable {
 public:
  virtual ~ITransitionReservable() = default;
  // `layer` is an index already looked up from the layer's name, so it is not negative when it
  // comes from StateReserveTransitions.
  virtual void ReserveTransition(const std::string& stateName, float duration, int layer) = 0;
};

// The side that StateTransitionToReserved reads from, asked with the index of the layer its state
// runs on.
class IReservedTransition {
 public:
  virtual ~IReservedTransition() = default;
  virtual bool IsReserved(int layer) const = 0;
  // True ends the attempts for this visit to the state; false means that the next update asks
  // again.
  virtual bool TransitionToReserved(int layer, const AnimatorStateInfo& stateInfo) = 0;
};

// On entry, passes each of its targets to transitionReservable. The change itself is left to the
// behaviours on the target layers.
class StateReserveTransitions : public StateMachineBehaviour {
 public:
  struct TransitionTarget {
    std::string layerName;
    std::string stateName;
    // Handed on to ReserveTransition unchanged.
    float duration = 0.25f;
  };

  StateReserveTransitions() = default;
  explicit StateReserveTransitions(std::vector<TransitionTarget> targets) : transitions(std::move(targets)) {}
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

  // The default lists three layers without naming a state for them. The constructor with targets
  // replaces the whole list.
  std::vector<TransitionTarget> transitions = {
      {RichSpineConst::LayerName::Pose}, {RichSpineConst::LayerName::Facial}, {RichSpineConst::LayerName::Mouth}};
  // Must be set before the state is entered; while it is null, entry logs an error and reserves
  // nothing.
  ITransitionReservable* transitionReservable = nullptr;  // On the animator's own object.
};

// Waits in its state until the exit time has passed and a reservation exists for its layer, then
// has the transition carried out once per visit.
class StateTransitionToReserved : public StateMachineBehaviour {
 public:
  // With the defaults, a state lasting 2 seconds can change from 1.5 seconds on.
  explicit StateTransitionToReserved(bool hasExitTime = true, float exitTime = 0.75f)
      : hasExitTime(hasExitTime), exitTime(exitTime) {}
  // Behaviours outlive a single visit, so without this reset a state entered again would never
  // change.
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { isExecuted = false; }
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

  bool HasExitTime() const { return hasExitTime; }
  float ExitTime() const { return exitTime; }

  // While this is null, updates pass without a change and without an error.
  IReservedTransition* transitionExecutable = nullptr;  // On the animator's own object.

 private:
  // When false, exitTime is ignored and a reservation is taken at the first update that finds it.
  bool hasExitTime;
  float exitTime;  // A share of the state's length.
  bool isExecuted = false;
};

// Reads and writes one parameter of an animator.
class StateParameterSetter {
 public:
  // The current value is the left operand: with 7 stored, Mod 4 gives 3.
  enum class CalcType { Set, Add, Mul, Div, Mod };

  void SetParameterName(std::string name) { parameterName = std::move(name); }
  // Must be called before the getters and setters below, which go straight through this reference.
  void SetAnimator(Ref<Animator> value) { animator = std::move(value); }

  float GetFloat() const { return animator->GetFloat(parameterName); }
  int GetInt() const { return animator->GetInteger(parameterName); }
  bool GetBool() const { return animator->GetBool(parameterName); }
  void SetFloat(float value) const { animator->SetFloat(parameterName, value); }
  void SetInt(int value) const { animator->SetInteger(parameterName, value); }
  void SetBool(bool value) const { animator->SetBool(parameterName, value); }
  void SetTrigger() const { animator->SetTrigger(parameterName); }
  void ResetTrigger() const { animator->ResetTrigger(parameterName); }
  // These combine the current value with `value`.
  void SetFloat(CalcType calc, float value) const;
  // A zero `value` is handled apart: Div stores 0 and Mod changes nothing.
  void SetInt(CalcType calc, int value) const;

 private:
  std::string parameterName;
  Ref<Animator> animator;
};

// Binds the animator on entry and then calls OnSetParameter, where a subclass decides what to
// write.
class StateEnterParameterSetter : public StateMachineBehaviour {
 public:
  explicit StateEnterParameterSetter(std::string parameterName);
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

 protected:
  // Runs with the animator and the parameter's name already in place.
  virtual void OnSetParameter() = 0;

  StateParameterSetter ParameterSetter;
};

// Applies one calculation on each entry. Add with 1 counts visits: a stored 3 becomes 4.
class StateEnterIntSetter : public StateEnterParameterSetter {
 public:
  StateEnterIntSetter(std::string parameterName, StateParameterSetter::CalcType calcType, int value)
      : StateEnterParameterSetter(std::move(parameterName)), calcType(calcType), value(value) {}

 private:
  void OnSetParameter() override { ParameterSetter.SetInt(calcType, value); }

  StateParameterSetter::CalcType calcType;
  int value;
};

// Sets its parameter once a visit: when the state first ends, or is left before that.
class StateEndParameterSetter : public StateMachineBehaviour {
 public:
  explicit StateEndParameterSetter(std::string parameterName);
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { SetOnce(); }

 protected:
  // Called at most once between two entries, with the animator bound by OnStateEnter.
  virtual void OnSetParameter() = 0;

  StateParameterSetter ParameterSetter;

 private:
  void SetOnce();

  // Lowered on entry and raised by SetOnce, which both the update and the exit go through.
  bool isCalled = false;
};

// Fires its trigger at the state's end, or on leaving if that comes first.
class StateEndTriggerSetter : public StateEndParameterSetter {
 public:
  using StateEndParameterSetter::StateEndParameterSetter;

 private:
  void OnSetParameter() override { ParameterSetter.SetTrigger(); }
};

// Fires triggerName once per visit, after a wait drawn anew on each entry.
class EyeCloseWaitState : public StateMachineBehaviour {
 public:
  explicit EyeCloseWaitState(std::string triggerName = {}, float waitTime = 5, float randomRange = 1)
      : triggerName(std::move(triggerName)), waitTime(waitTime), randomRange(randomRange) {}
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

 private:
  std::string triggerName;
  float waitTime;
  float randomRange;
  // Drawn on entry from waitTime plus or minus randomRange.
  float currentWaitTime = 0;
  float time = 0;
  bool isChanged = false;
};

}  // namespace Lumo
