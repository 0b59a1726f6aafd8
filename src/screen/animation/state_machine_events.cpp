/*
 * Passes an animator's state changes on to game code in two ways. The dispatcher looks for an
 * interface on the animator's object, while the trampoline calls the handlers in its own list
 * whose name matches the state.
 */
#include "screen/animation/state_machine_events.h"

#include "base/seq.h"

namespace Lumo {

void StateMachineEventDispatcher::OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
  // Entering and leaving are separate interfaces, so an object may implement just one. Without a
  // handler the event is dropped.
  if (auto* handler = animator.Object()->FindInterface<IStateMachineEnterEventHandler>())
    handler->OnStateEnter(animator, stateInfo, layerIndex);
}

void StateMachineEventDispatcher::OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
  if (auto* handler = animator.Object()->FindInterface<IStateMachineExitEventHandler>())
    handler->OnStateExit(animator, stateInfo, layerIndex);
}

// A handler with an empty name never matches. Several with the same name all run, in list order,
// from a copy of the list.
std::vector<StateMachineEventHandler> StateMachineEventHandlerTrampoline::HandlersOf(
    const AnimatorStateInfo& stateInfo) const {
  return seq::Where(eventHandlers,
                    [&](const auto& handler) { return !handler.Name.empty() && stateInfo.IsName(handler.Name); });
}

void StateMachineEventHandlerTrampoline::OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo,
                                                      int layerIndex) {
  for (const auto& handler : HandlersOf(stateInfo)) handler.OnStateEnter({&animator, stateInfo, layerIndex});
}

void StateMachineEventHandlerTrampoline::OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo,
                                                     int layerIndex) {
  for (const auto& handler : HandlersOf(stateInfo)) handler.OnStateExit({&animator, stateInfo, layerIndex});
}

}  // namespace Lumo
