#include "screen/scene/screen_on_show.h"

#include <set>

#include "api/retry_manager.h"
#include "core/constants/common_const.h"
#include "engine/scene/scenes.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/message_popups.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

// The screens that show none of the player's data, and those whose own flow goes on after a refusal: a battle, a
// result, the title's and the story's, and the gacha's, which comes in again after every draw that reached the server.
bool ShowsDataAgain(const std::string& screen) {
  static const std::set<std::string> others = {SceneName::SplashScreen, SceneName::Top,       SceneName::Loading,
                                               SceneName::Maintenance,  SceneName::Bootstrap, SceneName::Adv,
                                               SceneName::Movie,        SceneName::GachaTop};
  return !screen.empty() && !others.contains(screen) && !CommonConst::IsBattleScene(screen) &&
         !screen.ends_with("Result");
}

// A message or a question before the player: the refusal's own, or one that the screen's flow asks.
bool ShowsMessage(const PopupManager& popups) {
  const Ref<SceneObject> top = popups.GetPopupView();
  return popups.IsMissionView() || (top && top->GetComponent<PopupInnerOk>());
}

bool IsBusy() {
  const auto popups = PopupManager::Instance();
  return SceneLoader::Instance()->GetIsLoadingScene() || popups->IsActiveMiniLoading() ||
         FilterManager::Instance()->IsBlocking() || RetryManager::Instance()->IsShowingDialog() ||
         ShowsMessage(*popups);
}

}  // namespace

Routine ScreenOnShow::EnterAgain(std::string screen) {
  co_await While([&] { return Scenes::ActiveName() == screen && IsBusy(); });
  if (Scenes::ActiveName() != screen || !ShowsDataAgain(screen)) co_return;
  PopupManager::Instance()->CloseAllPopupViews();
  const auto loader = SceneLoader::Instance();
  loader->StartReloadScene(loader->GetCurrentSceneParam(), SceneLoadType::CHANGE);
}

}  // namespace Lumo
