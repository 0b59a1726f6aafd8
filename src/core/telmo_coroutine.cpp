/*
 * Carries work from any thread to the main one through two queues under a single lock. OnFrame
 * first starts at most one queued routine, then runs the actions that have gathered. Process hands
 * a routine to the component itself, or also ties it to an object.
 */
#include "core/telmo_coroutine.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace Lumo {
namespace {

struct QueuedRoutine {
  Routine routine;
  Callback<> onFinish;
};

std::mutex queueLock;
std::deque<Callback<>> mainThreadActions;
std::deque<QueuedRoutine> routineQueue;
std::atomic<bool> hasMainThreadActions = false;

}  // namespace

void TelmoCoroutine::RunInMainThread(Callback<> action) {
  if (TelmoRootObject::IsInMainThread()) return action();
  const std::lock_guard held(queueLock);
  mainThreadActions.push_back(std::move(action));
  hasMainThreadActions = true;
}

RoutineHandle TelmoCoroutine::Process(Routine routine, Callback<> onFinish) {
  return Instance()->StartRoutine(std::move(routine), onFinish);
}

RoutineHandle TelmoCoroutine::Process(const Ref<SceneObject>& gameObject, Routine routine, Callback<> onFinish) {
  // Added before the routine starts, so that this reference shows afterwards whether the object is
  // still there.
  const Ref<AttachedCoroutine> attached = gameObject->AddComponent<AttachedCoroutine>();
  const RoutineHandle handle = Process(std::move(routine), onFinish);
  // The routine's first step may have destroyed the object already.
  attached ? void(attached->coroutine = handle) : handle.Stop();
  return handle;
}

void TelmoCoroutine::OnFrame() {
  SequencedCoroutine::update();
  // The flag is cleared before the swap: an action posted in between sets it again and at worst
  // costs an empty pass.
  if (!hasMainThreadActions.exchange(false)) return;
  std::deque<Callback<>> actions;
  {
    const std::lock_guard held(queueLock);
    actions.swap(mainThreadActions);
  }
  for (const Callback<>& action : actions) {
    try {
      action();
    } catch (...) {
      // The poster is long gone, and the actions behind this one must still run.
    }
  }
}

void SequencedCoroutine::Enqueue(Routine routine, Callback<> onFinish) {
  if (TelmoRootObject::IsInMainThread()) TelmoCoroutine::Initialize();
  const std::lock_guard held(queueLock);
  routineQueue.push_back({std::move(routine), std::move(onFinish)});
}

void SequencedCoroutine::update() {
  std::unique_lock held(queueLock);
  if (routineQueue.empty()) return;
  QueuedRoutine next = std::move(routineQueue.front());
  routineQueue.pop_front();
  // The lock is not recursive, and a routine's first step may call Enqueue, so it is released
  // before the start. An empty routine uses up its frame without onFinish being called.
  held.unlock();
  if (next.routine) TelmoCoroutine::Process(std::move(next.routine), next.onFinish);
}

}  // namespace Lumo
