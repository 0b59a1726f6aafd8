#include "engine/animation/animator.h"

#include <cmath>

#include "base/engine_log.h"
#include "base/format.h"
#include "base/seq.h"

namespace Lumo {
namespace {

// Sums of frame times fall just short of the round times they should reach.
constexpr float kTolerance = 1e-4f;

// A clip without a length counts as one frame, so that its state ends.
float LengthOf(const AnimationClip& clip) { return clip.length > 0 ? clip.length : 1.f / 30; }

float ValueAt(const AnimationClip& clip, const AnimationClip::Track& track, float time) {
  return track.curve.Evaluate(clip.loop ? std::fmod(time, LengthOf(clip)) : time);
}

}  // namespace

void Animator::SetGraph(AnimatorGraph value) {
  graph = MakeShared<AnimatorGraph>(std::move(value));
  layers.clear();
  for (AnimatorGraph::LayerData& data : graph->layers) {
    if (data.states.empty()) data.states.emplace_back();
    Layer& layer = layers.emplace_back();
    for (const AnimatorGraph::StateData& state : data.states)
      layer.behaviours.push_back(seq::Select(state.behaviours, [](const auto& make) { return make(); }));
  }
  Rewind();
}

void Animator::Rewind() {
  ++switches;
  parameters = graph->parameters;
  for (Layer& layer : layers) layer = {.behaviours = std::move(layer.behaviours)};
}

void Animator::OnEnable() {
  Animated::OnEnable();
  for (int layer = 0; layer < LayerCount(); ++layer) Pose(layer);
}

void Animator::OnDisable() {
  if (!Object()->IsActiveInHierarchy()) Rewind();
}

void Animator::On(std::string eventName, EventHandler handler) {
  onEvent.Add(Unowned([eventName, handler](const AnimationEvent& event) {
    if (event.name == eventName) handler(event);
  }));
}

std::vector<AnimationEvent> Animator::AllEvents() const {
  std::vector<AnimationEvent> events;
  for (const AnimatorGraph::LayerData& layer : graph->layers) {
    for (const AnimatorGraph::StateData& state : layer.states) seq::Append(events, state.clip.events);
  }
  return events;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Switch(layer, state, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) { Switch(layer, state, 0, seconds); }

AnimatorStateInfo Animator::CurrentState(int layer) const { return InfoOf(layer, layers.at(layer).current); }

bool Animator::IsInTransition(int layer) const { return layers.at(layer).faded < layers.at(layer).fadeSeconds; }

float Animator::TransitionProgress(int layer) const {
  return IsInTransition(layer) ? layers.at(layer).faded / layers.at(layer).fadeSeconds : 1;
}

int Animator::LayerIndex(std::string_view name) const {
  return seq::FindIndex(graph->layers, [&](const AnimatorGraph::LayerData& layer) { return layer.name == name; });
}

AnimatorStateInfo Animator::InfoOf(int layer, Playhead playhead) const {
  const AnimatorGraph::StateData& state = StateAt(layer, playhead.state);
  const float length = LengthOf(state.clip);
  const bool atEnd = std::abs(playhead.time - length) < kTolerance;
  return {graph->layers.at(layer).name + "." + state.name,
          playhead.state,
          length,
          state.speed,
          state.clip.loop,
          atEnd ? 1 : playhead.time / length};
}

int Animator::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= LayerCount()) return -1;
  const auto& states = graph->layers[layer].states;
  const int exact = seq::FindIndex(states, [&](const AnimatorGraph::StateData& state) { return state.name == name; });
  if (exact >= 0) return exact;
  for (int state = 0; state < seq::Size(states); ++state) {
    if (InfoOf(layer, {state}).IsName(name)) return state;
  }
  return -1;
}

void Animator::Switch(int index, std::string_view name, float normalizedTime, float fadeSeconds) {
  const int state = FindState(index, name);
  if (state < 0) return EngineLog::Warning(Format("{0} has no animation state {1}", Object()->Path(), name));
  const AnimatorStateInfo left = CurrentState(index);
  const AnimationClip& clip = StateAt(index, state).clip;
  Layer& layer = layers[index];
  ++switches;
  layer.fadingOut = layer.current;
  layer.current = {state, normalizedTime * LengthOf(clip)};
  layer.fadeSeconds = fadeSeconds;
  layer.faded = 0;
  layer.nextEvent =
      seq::Count(clip.events, [&](const AnimationEvent& event) { return event.time < layer.current.time; });
  const bool wasEntered = std::exchange(layer.entered, false);
  Pose(index);
  if (wasEntered) Notify(index, left, &StateMachineBehaviour::OnStateExit);
}

void Animator::Advance(float seconds) {
  for (int layer = 0; layer < LayerCount() && IsAlive() && IsActiveAndEnabled(); ++layer)
    AdvanceLayer(layer, seconds * speed);
}

void Animator::AdvanceLayer(int index, float seconds) {
  const Shared<AnimatorGraph> playing = graph;  // A handler may replace it.
  const int before = switches;
  const auto interrupted = [&] { return switches != before || !IsAlive(); };
  if (!std::exchange(layers[index].entered, true))
    Notify(index, CurrentState(index), &StateMachineBehaviour::OnStateEnter);
  if (interrupted()) return;

  Layer& layer = layers[index];
  const AnimatorGraph::StateData& state = StateAt(index, layer.current.state);
  layer.current.time += seconds * state.speed;
  layer.fadingOut.time += seconds * StateAt(index, layer.fadingOut.state).speed;
  layer.faded += seconds;
  Pose(index);
  if (!interrupted()) RaiseEvents(index);
  if (!interrupted()) Notify(index, CurrentState(index), &StateMachineBehaviour::OnStateUpdate);
  if (!interrupted() && !TakeTransition(index, playing->layers[index].anyState)) TakeTransition(index, state);
}

void Animator::RaiseEvents(int index) {
  const AnimationClip& clip = StateAt(index, layers[index].current.state).clip;
  const int count = seq::Size(clip.events);
  const int before = switches;
  while (count > 0 && switches == before && IsAlive()) {
    Layer& layer = layers[index];
    const int lap = layer.nextEvent / count;
    const AnimationEvent& event = clip.events[layer.nextEvent % count];
    const float due = static_cast<float>(lap) * LengthOf(clip) + event.time;
    if ((lap > 0 && !clip.loop) || due > layer.current.time + kTolerance) return;
    ++layer.nextEvent;
    RunLogged([&] { onEvent(event); });
    // A handler that stops the animator holds it at its event, ahead of those that come later in this frame.
    if (speed == 0 && switches == before) layer.current.time = due;
  }
}

bool Animator::TakeTransition(int layer, const AnimatorGraph::StateData& from) {
  const bool fromAnyState = &from == &graph->layers[layer].anyState;
  for (const AnimatorGraph::Transition& transition : from.transitions) {
    if (!seq::All(transition.conditions, [this](const When& condition) { return Holds(condition); })) continue;
    if (transition.waitsForEnd && CurrentState(layer).normalizedTime < 1) continue;
    if (fromAnyState && FindState(layer, transition.target) == layers[layer].current.state) continue;
    for (const When& condition : transition.conditions) {
      if (condition.parameter.type == AnimatorParameterType::Trigger) ResetTrigger(condition.parameter.name);
    }
    Switch(layer, transition.target, 0, transition.fadeSeconds);
    return true;
  }
  return false;
}

bool Animator::Holds(const When& condition) const {
  const double value = ValueOf(condition.parameter.name);
  switch (condition.test) {
    case When::Test::Equal:
      return value == condition.parameter.value;
    case When::Test::NotEqual:
      return value != condition.parameter.value;
    case When::Test::Greater:
      return value > condition.parameter.value;
    case When::Test::Less:
      return value < condition.parameter.value;
  }
  return false;
}

void Animator::Notify(int layer, const AnimatorStateInfo& state, Hook hook) {
  const SharedList<StateMachineBehaviour> behaviours = layers.at(layer).behaviours.at(state.id);
  for (const auto& behaviour : behaviours) {
    if (IsAlive()) RunLogged([&] { (*behaviour.*hook)(*this, state, layer); });
  }
}

void Animator::Pose(int index) {
  const Shared<AnimatorGraph> playing = graph;
  const Layer& layer = layers[index];
  const Playhead current = layer.current, fadingOut = layer.fadingOut;
  const float blend = TransitionProgress(index);
  const AnimationClip& clip = StateAt(index, current.state).clip;
  const AnimationClip& oldClip = StateAt(index, fadingOut.state).clip;
  for (const AnimationClip::Track& track : clip.tracks) {
    float value = ValueAt(clip, track, current.time);
    for (const AnimationClip::Track& old : oldClip.tracks) {
      if (blend < 1 && old.path == track.path && old.set == track.set)
        value = Lerp(ValueAt(oldClip, old, fadingOut.time), value, blend);
    }
    if (const Ref<SceneObject> target = Target(track.path)) track.set(*target, value);
  }
}

Ref<SceneObject> Animator::Target(const std::string& path) {
  if (path.empty()) return Object();
  auto known = std::ranges::find_if(targets, [&](const auto& target) { return target.first == path; });
  Ref<SceneObject>& target = known != targets.end() ? known->second : targets.emplace_back(path, nullptr).second;
  if (!target) target = path.find('/') == std::string::npos ? Object()->FindDescendant(path) : Object()->Find(path);
  return target;
}

void Animator::SetValue(std::string_view name, double value) {
  const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
  if (found != parameters.end()) found->value = value;
}

double Animator::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
  return found != parameters.end() ? found->value : 0;
}

Callback<void(SceneObject&)> Animating(AnimatorGraph graph,
                                       std::vector<std::pair<std::string, Animator::EventHandler>> handlers) {
  return Unowned([graph = std::move(graph), handlers = std::move(handlers)](SceneObject& object) {
    const Ref<Animator> animator = object.AddComponent<Animator>();
    animator->SetGraph(graph);
    for (const auto& [name, handler] : handlers) animator->On(name, handler);
  });
}

}  // namespace Lumo
