// Runs routines that must outlive the screen that starts them, and tells how each one ended.
#pragma once

#include <vector>

#include "core/singleton.h"

namespace Lumo {

class CoroutineManager : public Telmo::SingletonSceneAgent<CoroutineManager> {
 public:
  // The handle stands for the routine from then on; waiting on it ends after `onComplete`.
  RoutineHandle InvokeCoroutine(Routine routine, Callback<> onComplete = nullptr, Callback<> onTerminate = nullptr);
  // With `onLeaveScene`, the next scene load runs that and then terminates the routine.
  RoutineHandle InvokeSceneScopedCoroutine(Routine routine, Callback<> onComplete, Callback<> onTerminate,
                                           Callback<> onLeaveScene);
  void TerminateCoroutine(const RoutineHandle& routine);
  void TerminateAllCoroutines();

 protected:
  void OnCreate() override;

 private:
  struct RunningCoroutine {
    RoutineHandle handle;
    Callback<> onTerminate;
    Callback<> onLeaveScene;
    bool IsSceneScoped = false;
  };

  void OnSceneLoaded();

  std::vector<RunningCoroutine> runningCoroutineMap;
};

// Delayed calls on a host that no scene change removes.
struct CoroutineCommon {
  static void CallWaitForOneFrame(Callback<> action);
  static void CallWaitForSeconds(float seconds, Callback<> action);
};

}  // namespace Lumo
