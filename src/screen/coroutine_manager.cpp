/*
 * Starts routines on this object and keeps a record of each, with callbacks for being terminated
 * or for losing its scene. Normal completion goes through onComplete, and the finished record is
 * dropped at a later start. Termination removes the record, stops the routine and calls
 * onTerminate.
 */
#include "screen/coroutine_manager.h"

#include "base/seq.h"
#include "core/debug.h"
#include "core/telmo_coroutine.h"

namespace Lumo {

void CoroutineManager::OnCreate() {
  SingletonSceneAgent::OnCreate();
  Scenes::Loaded().Add(Method(this, &CoroutineManager::OnSceneLoaded));
}

RoutineHandle CoroutineManager::InvokeCoroutine(Routine routine, Callback<> onComplete, Callback<> onTerminate) {
  return InvokeSceneScopedCoroutine(std::move(routine), std::move(onComplete), std::move(onTerminate), nullptr);
}

RoutineHandle CoroutineManager::InvokeSceneScopedCoroutine(Routine routine, Callback<> onComplete,
                                                           Callback<> onTerminate, Callback<> onLeaveScene) {
  if (!routine) {
    Debug::LogWarning("[CoroutineManager] Presented coroutine is invalid or already running.");
    return nullptr;
  }
  // Tested before onLeaveScene is moved from below.
  const bool isSceneScoped = static_cast<bool>(onLeaveScene);
  const RoutineHandle handle = StartRoutine(std::move(routine), std::move(onComplete));
  runningCoroutineMap.push_back({handle, std::move(onTerminate), std::move(onLeaveScene), isSceneScoped});
  // Sweeping after the insertion also drops the new routine if it has already finished.
  std::erase_if(runningCoroutineMap, [](const RunningCoroutine& running) { return !running.handle.IsRunning(); });
  return handle;
}

void CoroutineManager::TerminateCoroutine(const RoutineHandle& routine) {
  const auto found = std::ranges::find(runningCoroutineMap, routine, &RunningCoroutine::handle);
  if (found == runningCoroutineMap.end() || !routine.IsRunning())
    return Debug::LogWarning("[CoroutineManager] Presented coroutine is invalid or not running.");
  // Copied because the erase destroys the element. With the record gone first, onTerminate can
  // start or terminate routines without meeting it again.
  const RunningCoroutine running = *found;
  runningCoroutineMap.erase(found);
  running.handle.Stop();
  running.onTerminate();
}

void CoroutineManager::TerminateAllCoroutines() {
  // TerminateCoroutine erases from the map, so the loop walks a copy.
  for (const RunningCoroutine& running : std::vector(runningCoroutineMap)) TerminateCoroutine(running.handle);
}

void CoroutineManager::OnSceneLoaded() {
  for (const RunningCoroutine& running : std::vector(runningCoroutineMap)) {
    // A callback from an earlier pass may have ended this one, and the copy would still list it.
    if (!running.IsSceneScoped || !running.handle.IsRunning()) continue;
    // Runs while the routine is still alive; onTerminate follows after the stop.
    running.onLeaveScene();
    TerminateCoroutine(running.handle);
  }
}

void CoroutineCommon::CallWaitForOneFrame(Callback<> action) { TelmoCoroutine::OnNextFrame(std::move(action)); }

void CoroutineCommon::CallWaitForSeconds(float seconds, Callback<> action) {
  TelmoCoroutine::Instance()->CallAfter(seconds, std::move(action));
}

}  // namespace Lumo
