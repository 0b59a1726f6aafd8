// Routes the entering and leaving of animator states to a component of the animated object.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace Lumo {

struct IStateMachineEnterEventHandler {
  virtual ~IStateMachineEnterEventHandler() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

struct IStateMachineExitEventHandler {
  virtual ~IStateMachineExitEventHandler() = default;
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

// For AnimatorGraph::With. It tells the first handler of each kind on the animator's object.
class StateMachineEventDispatcher : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

struct StateMachineEventContext {
  Ref<Lumo::Animator> Animator;
  AnimatorStateInfo StateInfo;
  int LayerIndex = 0;
};

struct StateMachineEventHandler {
  using StateMachineEvent = Callback<void(const StateMachineEventContext&)>;

  std::string Name;  // Of the state.
  StateMachineEvent OnStateEnter;
  StateMachineEvent OnStateExit;
};

// Hands the notifications on to every handler of that state's name.
class StateMachineEventHandlerTrampoline : public Component,
                                           public IStateMachineEnterEventHandler,
                                           public IStateMachineExitEventHandler {
 public:
  std::vector<StateMachineEventHandler> eventHandlers;

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

 private:
  std::vector<StateMachineEventHandler> HandlersOf(const AnimatorStateInfo& stateInfo) const;
};

}  // namespace Lumo
