/*
 * Carries out what a component asks for itself: switching, removal and delayed calls go on to
 * Lifecycle, while its routines are listed here so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include "base/engine_log.h"
#include "engine/scene/lifecycle.h"

namespace Lumo {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) == value) return;
  object->InvalidateLayout();
  Lifecycle::Refresh(*this);
}

void Component::DestroyComponent(float delay) {
  Lifecycle::DestroyLater(Method(this, &Component::DestroyComponentNow), delay);
}

void Component::DestroyComponentNow() {
  // By the time a delayed removal comes, the component may have been destroyed in another way.
  if (IsAlive()) Lifecycle::Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, Callback<> onFinish) {
  if (destroying) return nullptr;
  if (!object->IsActiveInHierarchy()) {
    EngineLog::Warning("A routine was not started because " + object->Path() + " is inactive");
    return nullptr;
  }
  return Routines::Start(std::move(routine), std::move(onFinish), routines);
}

// Asked of every component whose object is destroyed or hidden, which rarely has a routine.
void Component::StopAllRoutines() {
  if (routines.empty()) return;
  // The list is taken out first, so a Stop that changes `routines` cannot disturb the loop.
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::CallAfter(float seconds, Callback<> call) { Lifecycle::CallAfter(*this, seconds, std::move(call)); }
void Component::CancelDelayedCalls() { Lifecycle::CancelCalls(*this); }

// A component without an override gets here once; RunFrameHooks drops it when both flags are
// false.
void Component::OnFrame() { wantsFrames = false; }
void Component::OnLateFrame() { wantsLateFrames = false; }

}  // namespace Lumo
