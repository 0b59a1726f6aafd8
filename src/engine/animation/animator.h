// Plays an AnimatorGraph on its object and those under it. It starts over, parameters included, once its object has
// been deactivated. A layout declares one as a step, with the handlers of its clips' events:
//
//   Stack({...}).Do(Animating(graph, {{"OnEnded", Method(this, &View::OnEnded)}})).As(animator)
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/animation/animated.h"
#include "engine/animation/animator_graph.h"

namespace Lumo {

class Animator : public Animated {
 public:
  using EventHandler = Callback<void(const AnimationEvent&)>;

  float speed = 1;
  // Every event of the clips that play.
  Event<const AnimationEvent&> onEvent;

  void SetGraph(AnimatorGraph value);
  // Calls `handler` for the events of that name.
  void On(std::string eventName, EventHandler handler);
  // The events of all clips, without playing them.
  std::vector<AnimationEvent> AllEvents() const;

  // The new state is current at once; its enter behaviours and events follow in the animation phase. An unknown
  // state logs a warning and changes nothing.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  void CrossFade(std::string_view state, float seconds, int layer = 0);
  bool HasState(std::string_view state, int layer = 0) const { return FindState(layer, state) >= 0; }
  AnimatorStateInfo CurrentState(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // How far the layer's cross-fade has come, 1 when there is none; and the state that it is leaving.
  float TransitionProgress(int layer) const;
  AnimatorStateInfo FadingState(int layer) const { return InfoOf(layer, layers.at(layer).fadingOut); }
  int LayerCount() const { return static_cast<int>(layers.size()); }
  int LayerIndex(std::string_view name) const;  // -1 for none

  // An unknown parameter is ignored, and reads as 0. A trigger stays set until a transition uses it.
  const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
  void SetTrigger(std::string_view name) { SetValue(name, 1); }
  void ResetTrigger(std::string_view name) { SetValue(name, 0); }
  void SetBool(std::string_view name, bool value) { SetValue(name, value); }
  void SetInteger(std::string_view name, int value) { SetValue(name, value); }
  void SetFloat(std::string_view name, float value) { SetValue(name, value); }
  bool GetBool(std::string_view name) const { return ValueOf(name) != 0; }
  int GetInteger(std::string_view name) const { return ToInt(ValueOf(name)); }
  float GetFloat(std::string_view name) const { return static_cast<float>(ValueOf(name)); }

  template <class T>
  SharedList<T> GetBehaviours() const {
    SharedList<T> found;
    for (const Layer& layer : layers) {
      for (const auto& ofState : layer.behaviours) {
        for (const auto& behaviour : ofState) {
          if (Shared<T> match = behaviour.template As<T>()) found.push_back(match);
        }
      }
    }
    return found;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Hook = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
  struct Playhead {
    int state = 0;
    float time = 0;
  };
  struct Layer {
    Playhead current;
    Playhead fadingOut;
    float fadeSeconds = 0;
    float faded = 0;
    int nextEvent = 0;  // Counts on through the loops.
    bool entered = false;
    std::vector<SharedList<StateMachineBehaviour>> behaviours;  // By state.
  };

  void Advance(float seconds) override;
  void AdvanceLayer(int layer, float seconds);
  void RaiseEvents(int layer);
  bool TakeTransition(int layer, const AnimatorGraph::StateData& from);
  bool Holds(const When& condition) const;
  void Switch(int layer, std::string_view state, float normalizedTime, float fadeSeconds);
  void Rewind();
  void Notify(int layer, const AnimatorStateInfo& state, Hook hook);
  void Pose(int layer);
  Ref<SceneObject> Target(const std::string& path);
  int FindState(int layer, std::string_view name) const;
  AnimatorStateInfo InfoOf(int layer, Playhead playhead) const;
  const AnimatorGraph::StateData& StateAt(int layer, int state) const {
    return graph->layers.at(layer).states.at(state);
  }
  void SetValue(std::string_view name, double value);
  double ValueOf(std::string_view name) const;

  Shared<AnimatorGraph> graph = MakeShared<AnimatorGraph>();
  std::vector<Layer> layers;
  std::vector<AnimatorParameter> parameters;
  std::vector<std::pair<std::string, Ref<SceneObject>>> targets;
  // Changes with every switch, so that a step notices when a handler has taken over.
  int switches = 0;
};

// A step for ui::Node::Do.
Callback<void(SceneObject&)> Animating(AnimatorGraph graph,
                                       std::vector<std::pair<std::string, Animator::EventHandler>> handlers = {});

}  // namespace Lumo
