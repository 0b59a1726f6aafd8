#include "screen/scene/way_back.h"

#include "screen/scene/scene_loader.h"

namespace Lumo {

void KeepWayBack(const std::string& sceneName, std::initializer_list<const char*> path) {
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  // Asking drops what is left of an old history when there is no way back.
  if (path.size() == 0 || loader->IsBackButtonAvailable()) return;
  const char* older = nullptr;
  for (const char* scene : path) {
    if (older) loader->AddBackScene(older, scene, MakeShared<BaseInitialData>());
    older = scene;
  }
  loader->AddBackScene(older, sceneName, nullptr);
}

}  // namespace Lumo
