/*
 * Implements what happens when animator states are entered, updated and left. One behaviour
 * reserves target states on named layers, and another asks for the reserved change on its own
 * layer once the exit time is reached. The parameter setters bind the animator on entry, because
 * their later calls use the stored reference. The eye state counts down a random wait and then
 * fires a trigger.
 */
#include "screen/character/state_behaviours.h"

#include <cmath>

#include "base/random.h"
#include "core/debug.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

template <class T>
T Combine(StateParameterSetter::CalcType calc, T current, T value) {
  using enum StateParameterSetter::CalcType;
  switch (calc) {
    case Set:
      return value;
    case Add:
      return current + value;
    case Mul:
      return current * value;
    case Div:
      return current / value;
    case Mod:
      return std::fmod(current, value);
  }
  return current;
}

}  // namespace

void StateReserveTransitions::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  if (!transitionReservable) {
    return Debug::LogError("Null ref error: Please set ITransitionReservable instance before animator in enter state.");
  }
  for (const TransitionTarget& target : transitions) {
    const int layer = animator.LayerIndex(target.layerName);
    // An unknown layer is logged and skipped; the remaining targets are still reserved.
    if (layer < 0) {
      Debug::LogError("Not found target layer: LayerName=" + target.layerName);
    } else {
      transitionReservable->ReserveTransition(target.stateName, target.duration, layer);
    }
  }
}

void StateTransitionToReserved::OnStateUpdate(Animator&, const AnimatorStateInfo& stateInfo, int layerIndex) {
  if (isExecuted || (hasExitTime && stateInfo.normalizedTime < exitTime)) return;
  if (transitionExecutable && transitionExecutable->IsReserved(layerIndex)) {
    // A false result leaves isExecuted unset, so the next update tries again. A reservation made
    // after the exit time is picked up in the same way.
    isExecuted = transitionExecutable->TransitionToReserved(layerIndex, stateInfo);
  }
}

void StateParameterSetter::SetFloat(CalcType calc, float value) const { SetFloat(Combine(calc, GetFloat(), value)); }

void StateParameterSetter::SetInt(CalcType calc, int value) const {
  // Mod by zero leaves the parameter untouched, while Div by zero below stores 0.
  if (value == 0 && calc == CalcType::Mod) return;
  // Calculated in double, so 7 Div 2 reaches ToInt as 3.5 instead of being cut to 3 by integer
  // division.
  SetInt(value == 0 && calc == CalcType::Div ? 0 : ToInt(Combine<double>(calc, GetInt(), value)));
}

StateEnterParameterSetter::StateEnterParameterSetter(std::string parameterName) {
  ParameterSetter.SetParameterName(std::move(parameterName));
}

void StateEnterParameterSetter::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  ParameterSetter.SetAnimator(&animator);
  OnSetParameter();
}

StateEndParameterSetter::StateEndParameterSetter(std::string parameterName) {
  ParameterSetter.SetParameterName(std::move(parameterName));
}

void StateEndParameterSetter::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  ParameterSetter.SetAnimator(&animator);
  isCalled = false;
}

void StateEndParameterSetter::OnStateUpdate(Animator&, const AnimatorStateInfo& stateInfo, int) {
  if (stateInfo.normalizedTime >= 1) SetOnce();
}

void StateEndParameterSetter::SetOnce() {
  // The flag is set before the call, so reaching the end and then leaving the state sets the
  // parameter once.
  if (!std::exchange(isCalled, true)) OnSetParameter();
}

void EyeCloseWaitState::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
  isChanged = false;
  time = 0;
  // std::abs keeps the lower bound below the upper one for a negative randomRange too. A wait of 5
  // with a range of 1 gives about 4 to 6.
  currentWaitTime = waitTime + Random::Host().Range(-std::abs(randomRange), std::abs(randomRange));
}

void EyeCloseWaitState::OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int) {
  // Time runs at the state's speed: at speed 2, a wait of 5 is over after 2.5 seconds.
  time += Time::Delta() * stateInfo.speed;
  if (time >= currentWaitTime && !std::exchange(isChanged, true)) animator.SetTrigger(triggerName);
}

}  // namespace Lumo
