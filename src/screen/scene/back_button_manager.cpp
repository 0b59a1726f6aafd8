/*
 * Offers a released back key to one taker after another and stops at the first that accepts it. A
 * web view comes first; after it, checks for loading, the tutorial and a short pause can drop the
 * press. Then come an open drop-down list, the popup stack, the tutorial popup and the screen's
 * own handlers. If they all decline, a battle scene gets the key, or else the header does.
 */
#include "screen/scene/back_button_manager.h"

#include "base/strings.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_text_field.h"
#include "kits/web_view/web_view.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

constexpr float kDebounceSeconds = 1;

// During the tutorial, scenes with "Top" in the name stay free. A name with "Tessel" or "Movie" is
// free only while a popup is open, so that the key can close that popup.
bool IsBlockedByTutorial(const std::string& sceneName) {
  if (!TutorialManager::isTutorial() || str::Contains(sceneName, "Top")) return false;
  const bool isPlayback = str::Contains(sceneName, "Tessel") || str::Contains(sceneName, "Movie");
  return !isPlayback || !PopupManager::Instance()->GetPopupView();
}

bool CloseTutorialPopup() {
  if (!TutorialViewManager::HasInstance() || !TutorialViewManager::Instance()->isPopupActive()) return false;
  TutorialViewManager::Instance()->OnClickPopupImage();
  return true;
}

template <class Handler, class F>
void Dispatch(const std::vector<Ref<Component>>& components, F call) {
  for (const Ref<Component>& component : components) {
    // The cast picks out the components that implement the interface; disabled or inactive ones
    // are passed over.
    Handler* handler = dynamic_cast<Handler*>(component.Get());
    if (handler && component->IsActiveAndEnabled()) RunLogged([&] { call(*handler); });
  }
}

}  // namespace

// The last handler's answer counts.
bool BackButtonManager::AskScreen() {
  const Ref<BaseController> screen = Scenes::FindComponent<BaseController>();
  bool handled = false;
  if (screen)
    Dispatch<IBackButtonInterface>(screen->Object()->GetComponents<Component>(),
                                   [&](auto& handler) { handled = handler.ExecBeforeChangeView(); });
  return handled;
}

void BackButtonManager::OnFrame() {
  if (Host::IsBackKeyReleased() && !web_view::WebView::OfferBackKey()) TriggerBackBtnClick();
}

bool BackButtonManager::Debounce() {
  // Frozen game time would never end the pause between presses.
  if (Time::Scale() == 0) {
    isUseNativeBackBtn = false;
    return true;
  }
  // A press at 0 seconds passes, and one at 0.4 is dropped without extending the pause, which ends
  // at 1.
  if (std::exchange(isUseNativeBackBtn, true)) return false;
  CallAfter(kDebounceSeconds, Guard([this] { isUseNativeBackBtn = false; }));
  return true;
}

void BackButtonManager::TriggerBackBtnClick() {
  // The pause is taken before the checks below, so a press that they refuse still uses it up. Mini
  // loading is tested first and costs no pause.
  if (PopupManager::Instance()->IsActiveMiniLoading() || !Debounce()) return;
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  const std::string sceneName = loader->GetCurrentSceneName();
  if (!isActive || IsBlockedByTutorial(sceneName) || loader->GetIsLoadingScene() || !Scenes::IsLoaded(sceneName))
    return;
  if (UiDropDown::CloseOpenList() || PopupManager::Instance()->CloseTopPopup() || CloseTutorialPopup() || AskScreen())
    return;

  if (str::Contains(sceneName, "Battle")) {
    Dispatch<IBattleBackButtonInterface>(Scenes::FindComponents<Component>(),
                                         [](auto& battle) { battle.OnClickBackButton(); });
  } else if (loader->IsBackButtonAvailable() && HeaderFooterController::HasInstance()) {
    HeaderFooterController::Instance()->OnClickBackButton();
  }
}

}  // namespace Lumo
