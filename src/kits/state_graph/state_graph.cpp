/*
 * Events pass through one queue, which the outermost SendEvent empties in order: Follow looks up a
 * transition and Enter runs the new state's actions, whose own events merely join the queue. So
 * one state's entry is not nested inside another's, however long the chain.
 */
#include "kits/state_graph/state_graph.h"

#include <stdexcept>

#include "base/seq.h"

namespace Lumo {

void StateAction::SendEvent(const std::string& event) { graph->SendEvent(event); }

SceneObject& StateAction::Owner() const { return *graph->Object(); }

void StateAction::StartRoutine(Routine routine) { graph->StartRoutine(std::move(routine)); }

StateGraph::State& StateGraph::State::On(std::string event, std::string target) {
  transitions[std::move(event)] = std::move(target);
  return *this;
}

// A deque keeps this reference good while more states are added behind it.
StateGraph::State& StateGraph::AddState(std::string stateName) { return states.emplace_back(std::move(stateName)); }

void StateGraph::OnAnyState(std::string event, std::string target) {
  globalTransitions[std::move(event)] = std::move(target);
}

void StateGraph::SendEvent(std::string event) {
  events.push_back(std::move(event));
  if (std::exchange(isStepping, true)) return;
  try {
    while (!events.empty()) {
      const std::string next = std::move(events.front());
      events.pop_front();
      Follow(next);
    }
  } catch (...) {
    // The flag must fall as well, or later events would queue up with nobody to take them.
    events.clear();
    isStepping = false;
    throw;
  }
  isStepping = false;
}

void StateGraph::Follow(const std::string& event) {
  // A transition for any state wins over the current state's own for the same event.
  for (const auto* transitions : {&globalTransitions, &states.at(current).transitions}) {
    if (const auto found = transitions->find(event); found != transitions->end()) return Enter(found->second);
  }
}

void StateGraph::Enter(const std::string& stateName) {
  const int index = seq::FindIndex(states, [&](const State& state) { return state.name == stateName; });
  if (index < 0) throw std::out_of_range("The graph " + name + " has no state " + stateName);
  current = index;
  const size_t waiting = events.size();
  bool areAllFinished = true;
  for (const auto& action : states[current].actions) {
    action->graph = this;
    action->isFinished = false;
    action->OnEnter();
    // An action that sent an event cuts the state short: the actions after it do not run, and
    // kFinished is not sent.
    if (events.size() > waiting) return;
    areAllFinished &= action->isFinished;
  }
  // At the front it is followed before events already waiting. A state without actions gets here
  // too.
  if (areAllFinished) events.push_front(kFinished);
}

}  // namespace Lumo
