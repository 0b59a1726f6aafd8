/*
 * Starts the next scene from the close animation's callback, which copies the name and data
 * because the caller's references may be gone by then.
 */
#include "outgame/arena/arena_leave.h"

#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

void LeaveArenaScreen(BaseController& screen, const std::string& sceneName, const Shared<BaseInitialData>& data) {
  screen.SceneCloseAnim(Unowned([sceneName, data] {
    SceneLoader::Instance()->StartAddScene(sceneName, data, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
  }));
}

}  // namespace Lumo
