// Destroys the objects given to it once its screen has been left, or with itself.
#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace Lumo {

class ObjectDisposer : public Component {
 public:
  void SetAsDisposable(const Ref<SceneObject>& obj);

 protected:
  void OnCreate() override;
  void OnDestroy() override { Dispose(); }

 private:
  void OnSceneLoaded();
  void Dispose();

  Ref<Scene> residentScene;
  std::vector<Ref<SceneObject>> objectsToDispose;
};

}  // namespace Lumo
