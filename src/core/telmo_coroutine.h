// Runs routines that belong to no screen, and actions that worker threads hand to the main thread.
#pragma once

#include <concepts>

#include "core/singleton.h"

namespace Lumo {

class TelmoCoroutine : public Telmo::SingletonSceneAgent<TelmoCoroutine> {
 public:
  static void Initialize() { Instance(); }

  // At once on the main thread. From any other it runs in the next frame, where its exception is dropped unseen.
  static void RunInMainThread(Callback<> action);

  // The routine survives scene changes. `onFinish` follows a normal end only.
  static RoutineHandle Process(Routine routine, Callback<> onFinish = nullptr);
  // Also stops when `gameObject` is destroyed.
  static RoutineHandle Process(const Ref<SceneObject>& gameObject, Routine routine, Callback<> onFinish = nullptr);

  // For a wait, or for a web request or anything else with IsDone; a null request does not wait.
  template <std::derived_from<Wait> W>
  static RoutineHandle Process(W instruction, Callback<> onFinish) {
    return Process(WaitFor(std::move(instruction)), onFinish);
  }
  template <class Request>
  static RoutineHandle Process(Shared<Request> www, std::type_identity_t<Callback<void(Shared<Request>)>> onFinish) {
    return Process(WaitFor(www), Unowned([www, onFinish] { onFinish(www); }));
  }

  static RoutineHandle OnNextFrame(Callback<> onFinish) { return Process(NextFrame(), onFinish); }
  static Routine Empty() { return {}; }

 private:
  template <class Awaited>
  static Routine WaitFor(Awaited awaited) {
    co_await awaited;
  }

  void OnFrame() override;
};

// Stops its routine when it is destroyed.
class AttachedCoroutine : public Component {
 public:
  RoutineHandle coroutine;

 protected:
  void OnDestroy() override { coroutine.Stop(); }
};

// Starts queued routines one frame apart, without waiting for them to end. Any thread may queue.
struct SequencedCoroutine {
  static void Enqueue(Routine routine, Callback<> onFinish = nullptr);
  static void update();
};

}  // namespace Lumo
