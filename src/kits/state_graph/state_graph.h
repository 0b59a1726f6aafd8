// Runs a graph of states. Entering a state runs its actions in order; an action moves the graph on by sending an event,
// and a state whose actions have all finished takes its kFinished transition.
//
//   graph.AddState("Idle");
//   graph.AddState("Check").Do<IsHungry>().On("Yes", "Eat").On(StateGraph::kFinished, "Idle");
//   graph.OnAnyState("Start", "Check");
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Lumo {

class StateGraph;

class StateAction : public Lifetime {
 public:
  virtual ~StateAction() = default;
  virtual void OnEnter() = 0;

 protected:
  void SendEvent(const std::string& event);
  void Finish() { isFinished = true; }
  SceneObject& Owner() const;
  // It runs on after the state has been left.
  void StartRoutine(Routine routine);

 private:
  friend class StateGraph;
  StateGraph* graph = nullptr;
  bool isFinished = false;
};

class StateGraph : public Component {
 public:
  static constexpr char kFinished[] = "FINISHED";

  struct State {
    template <class Action, class... Args>
    State& Do(Args... args) {
      actions.push_back(std::make_unique<Action>(args...));
      return *this;
    }
    State& On(std::string event, std::string target);

    std::string name;
    std::vector<std::unique_ptr<StateAction>> actions;
    std::map<std::string, std::string> transitions;
  };

  // The graph rests in the first state, without running its actions, until an event arrives.
  State& AddState(std::string stateName);
  void OnAnyState(std::string event, std::string target);

  // An event that arrives during a step waits for its end. One without a transition is dropped.
  void SendEvent(std::string event);
  const std::string& ActiveStateName() const { return states.at(current).name; }

  // Every action of that class, in state and action order.
  template <class Action>
  std::vector<Ref<Action>> ActionsOf() const {
    std::vector<Ref<Action>> found;
    for (const State& state : states) {
      for (const auto& action : state.actions) {
        if (auto* match = dynamic_cast<Action*>(action.get())) found.push_back(match);
      }
    }
    return found;
  }

  std::string name;

 private:
  void Follow(const std::string& event);
  void Enter(const std::string& stateName);

  std::deque<State> states;
  std::map<std::string, std::string> globalTransitions;
  std::deque<std::string> events;
  size_t current = 0;
  bool isStepping = false;
};

}  // namespace Lumo
