// The states and transitions of an animator, declared as one chain. A layer starts in its first state.
//
//   AnimatorGraph().State("Idle").To("Open.In", {When::Trigger("Open")})
//                  .State("Open.In", inClip).Then("Open.Loop").With<StateMachineEventDispatcher>()
//                  .State("Open.Loop", loopClip.Looping())
//                  .AnyState().To("Idle", {When::Trigger("Skip")})
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"
#include "engine/animation/animation_clip.h"

namespace Lumo {

class Animator;

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  double value = 0;
};

// A condition of a transition. Using one declares its parameter.
struct When {
  enum class Test { Equal, NotEqual, Greater, Less };

  static When Trigger(std::string name) { return {{std::move(name), AnimatorParameterType::Trigger, 1}}; }
  static When Bool(std::string name, bool value = true) {
    return {{std::move(name), AnimatorParameterType::Bool, value ? 1.0 : 0.0}};
  }
  static When Int(std::string name, int value, Test test = Test::Equal) {
    return {{std::move(name), AnimatorParameterType::Int, static_cast<double>(value)}, test};
  }
  static When Float(std::string name, float value, Test test) {
    return {{std::move(name), AnimatorParameterType::Float, value}, test};
  }

  AnimatorParameter parameter;
  Test test = Test::Equal;
};

struct AnimatorStateInfo {
  // Accepts the state's name, with or without its layer and the dotted groups before it.
  bool IsName(std::string_view wanted) const;

  std::string fullPath;  // "Base Layer.Open.In"
  int id = -1;           // Tells the states of a layer apart.
  float length = 0;
  float speed = 1;
  bool loop = false;
  float normalizedTime = 0;  // Keeps growing past 1.
};

// Code that runs with a state. Each animator makes its own.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
};

struct AnimatorGraph {
  using BehaviourFactory = Callback<Shared<StateMachineBehaviour>()>;
  struct Transition {
    std::string target;
    std::vector<When> conditions;
    bool waitsForEnd = false;
    float fadeSeconds = 0;
  };
  struct StateData {
    std::string name;
    AnimationClip clip = AnimationClip();
    float speed = 1;
    std::vector<Transition> transitions;
    std::vector<BehaviourFactory> behaviours;
  };
  struct LayerData {
    std::string name;
    std::vector<StateData> states;
    StateData anyState;
  };

  // The states that follow belong to this layer. Without it they belong to "Base Layer".
  AnimatorGraph& Layer(std::string name);
  AnimatorGraph& Parameter(std::string name, AnimatorParameterType type, double value = 0);
  AnimatorGraph& State(std::string name, AnimationClip clip = AnimationClip(), float speed = 1);
  // The transitions that follow leave whatever other state the layer is in, and are tested first.
  AnimatorGraph& AnyState();

  // These apply to the state declared last. To leaves as soon as the conditions hold, Then also waits for its end.
  AnimatorGraph& To(std::string target, std::vector<When> conditions, float fadeSeconds = 0);
  AnimatorGraph& Then(std::string target, std::vector<When> conditions = {}, float fadeSeconds = 0);
  template <class T, class... Args>
  AnimatorGraph& With(Args... args) {
    Last().behaviours.push_back(Unowned([=]() -> Shared<StateMachineBehaviour> { return MakeShared<T>(args...); }));
    return *this;
  }

  std::vector<LayerData> layers;
  std::vector<AnimatorParameter> parameters;

 private:
  StateData& Last();
  AnimatorGraph& Add(Transition transition);

  bool declaringAnyState = false;
};

}  // namespace Lumo
