/*
 * Builds an animator's layers, states and transitions as plain data while a chain of calls runs.
 * Each call returns the same graph, and what it adds lands on the layer or state declared last, so
 * the order of calls decides the structure. Target names are stored unchecked, so a transition may
 * name a state declared later.
 */
#include "engine/animation/animator_graph.h"

#include "base/seq.h"

namespace Lumo {

bool AnimatorStateInfo::IsName(std::string_view wanted) const {
  // The added dot keeps matches to whole parts: "Base Layer.Open.In" answers to "In" and
  // "Open.In", but not to "n".
  return fullPath == wanted || fullPath.ends_with("." + std::string(wanted));
}

AnimatorGraph& AnimatorGraph::Layer(std::string name) {
  layers.emplace_back().name = std::move(name);
  return *this;
}

AnimatorGraph& AnimatorGraph::Parameter(std::string name, AnimatorParameterType type, double value) {
  // The first declaration wins, so a starting value must be given before a condition that uses the
  // name.
  if (!seq::Any(parameters, [&](const AnimatorParameter& known) { return known.name == name; }))
    parameters.push_back({std::move(name), type, value});
  return *this;
}

AnimatorGraph& AnimatorGraph::State(std::string name, AnimationClip clip, float speed) {
  if (layers.empty()) Layer("Base Layer");
  layers.back().states.push_back({std::move(name), std::move(clip), speed, {}, {}});
  declaringAnyState = false;
  return *this;
}

AnimatorGraph& AnimatorGraph::AnyState() {
  declaringAnyState = true;
  return *this;
}

AnimatorGraph& AnimatorGraph::To(std::string target, std::vector<When> conditions, float fadeSeconds) {
  return Add({std::move(target), std::move(conditions), false, fadeSeconds});
}

AnimatorGraph& AnimatorGraph::Then(std::string target, std::vector<When> conditions, float fadeSeconds) {
  return Add({std::move(target), std::move(conditions), true, fadeSeconds});
}

AnimatorGraph& AnimatorGraph::Add(Transition transition) {
  for (const When& condition : transition.conditions) Parameter(condition.parameter.name, condition.parameter.type);
  Last().transitions.push_back(std::move(transition));
  return *this;
}

AnimatorGraph::StateData& AnimatorGraph::Last() {
  if (layers.empty() || layers.back().states.empty()) throw std::logic_error("Declare a state first");
  return declaringAnyState ? layers.back().anyState : layers.back().states.back();
}

}  // namespace Lumo
