// A component is one behaviour of a scene object, which owns it. The engine calls its hooks; an exception from a hook
// is logged and the frame goes on. A destroyed component's Refs turn false at once, but its memory stays until the
// frame is over, so `this` outlives any call.
#pragma once

#include <vector>

#include "base/callback.h"
#include "base/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"

namespace Lumo {

namespace ui {
class Node;
}

class Component : public Lifetime {
 public:
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // Null only inside the constructor.
  SceneObject* Object() const { return object; }
  // Shorthands for the object's own operations.
  void SetActive(bool active) const { object->SetActive(active); }
  template <class T>
  Ref<T> GetComponent() const {
    return object->GetComponent<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return enabled && object->IsActiveInHierarchy(); }

  // Removes this component alone: at the end of the frame (or of the frame in which `delay` has passed), or at once.
  void DestroyComponent(float delay = 0);
  void DestroyComponentNow();

  // Runs the routine up to its first wait. `onFinish` follows a normal end only. An inactive object starts nothing.
  RoutineHandle StartRoutine(Routine routine, Callback<> onFinish = nullptr);
  void StopAllRoutines();

  // Delayed calls take scaled time and also come while the object is inactive.
  void CallAfter(float seconds, Callback<> call);
  void CancelDelayedCalls();

 protected:
  // Creation and enable run inside the call that adds or instantiates, or when an inactive object is first activated.
  // In a new tree, children come before their parent.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  // Only for a component that had its OnCreate.
  virtual void OnDestroy() {}
  virtual void OnPause(bool paused) {}
  // The object's rectangle has a new size. Comes from the layout step.
  virtual void OnSizeChanged() {}
  // Takes over the built-in state of the matching component when a live object is copied.
  virtual void CopyStateFrom(const Component& original) {}

 private:
  // Private so that no override calls them: the engine stops calling a component that reaches these bodies.
  virtual void OnFrame();
  virtual void OnLateFrame();

  friend class SceneObject;
  friend struct Lifecycle;
  SceneObject* object = nullptr;
  std::vector<RoutineHandle> routines;
  bool enabled = true;
  bool created = false;
  bool running = false;  // Between OnEnable and OnDisable.
  bool started = false;
  bool destroying = false;
  bool listed = false;
  bool wantsFrames = true;
  bool wantsLateFrames = true;
};

}  // namespace Lumo
