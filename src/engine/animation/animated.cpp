#include "engine/animation/animated.h"

#include "engine/render/graphic.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

std::vector<Ref<Animated>>& Schedule() {
  static std::vector<Ref<Animated>> schedule;
  return schedule;
}

float& AlphaField(SceneObject& object) {
  if (UiGroup* group = object.FindInterface<UiGroup>()) return group->alpha;
  Graphic* graphic = object.FindInterface<Graphic>();
  return graphic && object.ChildCount() == 0 ? graphic->color.a : object.AddComponent<UiGroup>()->alpha;
}

}  // namespace

void Animated::OnEnable() {
  [[maybe_unused]] static const ListenerToken listening = Host::Animating().Add(&AdvanceAll);
  if (!std::exchange(scheduled, true)) Schedule().push_back(this);
}

void Animated::AdvanceAll() {
  std::vector<Ref<Animated>>& schedule = Schedule();
  // What is started meanwhile takes its first step in the next frame.
  for (size_t i = 0, count = schedule.size(); i < count; ++i) {
    Animated* animated = schedule[i].Get();
    if (!animated || !animated->IsActiveAndEnabled()) continue;
    RunLogged([animated] { animated->Advance(animated->ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()); });
  }
  std::erase_if(schedule, [](const Ref<Animated>& animated) {
    if (animated) animated->scheduled = animated->IsActiveAndEnabled();
    return !animated || !animated->scheduled;
  });
}

float AlphaOf(SceneObject& object) { return AlphaField(object); }

void SetAlphaOf(SceneObject& object, float alpha) { AlphaField(object) = alpha; }

Color& ColorOf(SceneObject& object) {
  Graphic* graphic = object.FindInterface<Graphic>();
  return graphic ? graphic->color : object.GetOrAddComponent<UiGroup>()->tint;
}

}  // namespace Lumo
