// Clean-up actions that run once, when the next scene has loaded.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/scene/scenes.h"

namespace Lumo {

class SceneTaskCleaner : public Telmo::SingletonSceneAgent<SceneTaskCleaner> {
 public:
  using ActionWithArgs = Callback<void(const Ref<Scene>&, LoadMode)>;

  // An action with the same target and method is registered only once.
  void Add(Callback<> callback);
  void Remove(const Callback<>& callback);
  bool Contains(const Callback<>& callback) const;
  void AddWithArgs(ActionWithArgs callback);
  void RemoveWithArgs(const ActionWithArgs& callback);
  bool ContainsWithArgs(const ActionWithArgs& callback) const;

 protected:
  void OnCreate() override;

 private:
  void OnSceneLoaded(const Ref<Scene>& scene, LoadMode mode);

  std::vector<Callback<>> cleanupActionList;
  std::vector<ActionWithArgs> cleanupActionWithArgsList;
};

}  // namespace Lumo
