// The engine's own bookkeeping of hooks, delayed calls and destruction. Not for the game.
#pragma once

#include <memory>

#include "engine/scene/scenes.h"

namespace Lumo {

// Exact clocks: a float is too coarse after hours of play.
struct Clocks {
  // Thirty steps of 1/30 s must count as a second, whatever the rounding.
  static constexpr double kSlack = 1e-5;

  static Clocks& Get();

  double scaled = 0;
  double real = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int64_t frame = 0;
};

struct Lifecycle {
  // A held object stays inactive, so that its tree can be built and wired first.
  static SceneObject* CreateHeld(std::string name, SceneObject* parent, Scene* scene);
  static void Release(const std::vector<Ref<SceneObject>>& objects);
  static bool IsHeld(const SceneObject& object);

  static void Move(SceneObject& object, SceneObject* parent, Scene* scene);
  static void MoveAmongSiblings(SceneObject& object, int index);
  static const std::vector<std::unique_ptr<SceneObject>>& Siblings(const SceneObject& object);
  // Brings active states up to date and runs the hooks that follow from them.
  static void Refresh(const std::vector<Ref<SceneObject>>& objects);
  static void Refresh(Component& component);

  static void Destroy(SceneObject& object);
  static void Destroy(Component& component);
  static void DestroyLater(Callback<> destroy, float delay);
  // An unloaded scene, and everything destroyed before it in its frame, is freed from the end of the next frame on:
  // freeing a screen costs as much as building the next one, which is usually built in the same frame.
  static void Bury(std::unique_ptr<Scene> scene);
  static void CallAfter(const Component& owner, float seconds, Callback<> call);
  static void CancelCalls(const Component& owner);

  static void CopyState(const SceneObject& original, SceneObject& copy);
  static void NotifySizeChanged(const SceneObject& object);
  static void NotifyPause(bool paused);

  // The steps of a frame.
  static void FinishSceneOperations();
  static void RunFirstFrameHooks();
  static void RunFrameHooks();
  static void RunDelayedCalls();
  static void RunLateHooks();
  // True in the frame that frees the last object of a buried scene.
  static bool RunDestruction();
  // Frees what was left for the next frame as well, when there is none.
  static void FreeEverything();

  static Scene& KeptScene();
  // The active scene, or an unnamed one when nothing is loaded.
  static Scene& SceneForNewRoots();
  static void LoadNow(const std::string& name);
  static void UnloadEverything();

 private:
  static std::unique_ptr<SceneObject> Detach(SceneObject& object);
  static void Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
  static void UpdateActiveStates(SceneObject& object, std::vector<Ref<Component>>& affected);
  static void MarkDestroying(SceneObject& object, std::vector<Ref<Component>>& affected);
  static void EndLifetimes(SceneObject& object);
  static void FreeObjects(int count);
};

// The runner of routines.
namespace Routines {

RoutineHandle Start(Routine routine, Callback<> onFinish, std::vector<RoutineHandle>& hostList);
void Step(bool afterDrawing);

}  // namespace Routines

}  // namespace Lumo
