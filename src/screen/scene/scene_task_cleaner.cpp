/*
 * Keeps two lists of one-time actions, without and with arguments, and runs both when a scene has
 * loaded. OnCreate hooks the handler to the load event; each load then empties the lists.
 */
#include "screen/scene/scene_task_cleaner.h"

#include "base/seq.h"
#include "core/debug.h"

namespace Lumo {
namespace {

// Actions added meanwhile run too.
template <class Action, class... Args>
void RunAndClear(std::vector<Action>& actions, const Args&... args) {
  for (size_t i = 0; i < actions.size(); ++i) {
    try {
      // Calls a copy, because an action that adds another may make the vector move its elements
      // while it runs.
      Action{actions[i]}(args...);
    } catch (const std::exception& error) {
      Debug::LogError(error.what());
    }
  }
  // Emptied only at the end, so an action that adds itself again while running is still found and
  // is not kept for the next load.
  actions.clear();
}

}  // namespace

void SceneTaskCleaner::OnCreate() {
  SingletonSceneAgent::OnCreate();
  Scenes::Loaded().Add(Method(this, &SceneTaskCleaner::OnSceneLoaded));
}

void SceneTaskCleaner::Add(Callback<> callback) {
  if (!Contains(callback)) cleanupActionList.push_back(std::move(callback));
}

void SceneTaskCleaner::Remove(const Callback<>& callback) { seq::Remove(cleanupActionList, callback); }

bool SceneTaskCleaner::Contains(const Callback<>& callback) const { return seq::Contains(cleanupActionList, callback); }

void SceneTaskCleaner::AddWithArgs(ActionWithArgs callback) {
  if (!ContainsWithArgs(callback)) cleanupActionWithArgsList.push_back(std::move(callback));
}

void SceneTaskCleaner::RemoveWithArgs(const ActionWithArgs& callback) {
  seq::Remove(cleanupActionWithArgsList, callback);
}

bool SceneTaskCleaner::ContainsWithArgs(const ActionWithArgs& callback) const {
  return seq::Contains(cleanupActionWithArgsList, callback);
}

void SceneTaskCleaner::OnSceneLoaded(const Ref<Scene>& scene, LoadMode mode) {
  RunAndClear(cleanupActionList);
  // Runs second, so an action with arguments that a plain one adds still runs in this load.
  RunAndClear(cleanupActionWithArgsList, scene, mode);
}

}  // namespace Lumo
