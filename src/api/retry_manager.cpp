#include "api/retry_manager.h"

#include "api/app_api_event_handler.h"
#include "api/transport/vosk_api.h"
#include "core/constants/common_const.h"
#include "core/lumo_shell.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "platform/web/web_view_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

constexpr const char* kTitle = "通信エラー";
constexpr const char* kMessage = "電波の良いところで\n再度お試しください。";

bool HasTutorialOverlay() {
  return TutorialManager::Instance()->isTutorial() &&
         !CommonConst::IsBattleScene(SceneLoader::Instance()->GetCurrentSceneName());
}

// Tells whether it was shown.
bool HideMiniLoading() {
  const auto popups = PopupManager::Instance();
  if (!popups || !popups->IsActiveMiniLoading()) return false;
  popups->SetActiveMiniLoading(false);
  return true;
}

// Without the shared scene nothing shields the game from input, so it is paused under a dialog.
void SetTimeScaleOutsideCommonScene(float scale) {
  if (!Scenes::IsLoaded(SceneName::Common)) Time::SetScale(scale);
}

void resumeSuspendedConnections() {
  if (HasTutorialOverlay()) TutorialViewManager::Instance()->SetActiveErrorPopupView(false);
  VoskAPIErrorQueue::Instance()->Retry();
}

void cancelSuspendedConnections() { VoskAPIErrorQueue::Instance()->Abandon(); }

void abortSuspendedConnections() {
  cancelSuspendedConnections();
  if (HasTutorialOverlay()) TutorialViewManager::Instance()->SetActive(false);
  LumoShell::Instance()->RestartApp();
}

}  // namespace

void RetryManager::Reset() {
  dialogDescriptionQueue.clear();
  foregroundDialog = nullptr;
}

void RetryManager::AddApiToRetryQueue(const ApiCall& api) {
  if (api) VoskAPIErrorQueue::Instance()->Add(api);
}

void RetryManager::ShowCustomNetworkErrorDialog(std::string title, std::string message, std::string button,
                                                Callback<> onAccept, Callback<> onDecline) {
  dialogDescriptionQueue.push_back({std::move(title), std::move(message), std::move(button), onAccept, onDecline});
  pokeQueuedNetworkErrorDialogs();
}

void RetryManager::ShowDefaultNetworkErrorDialog() {
  HideMiniLoading();
  ShowCustomNetworkErrorDialog(kTitle, kMessage, "OK", &abortSuspendedConnections, &cancelSuspendedConnections);
}

void RetryManager::ShowDefaultRetryDialog(const ApiCall& api, const TelmoHttpException& exception) {
  if (AppAPIEventHandler::HandleAllKnownNetworkExcepiton(api, &exception)) return;
  // The spinner comes back with the retry, unless its owner has hidden or shown it meanwhile: then nobody would hide
  // it again, and it would cover the screen for good.
  const bool wasLoading = HideMiniLoading();
  const Shared<int> hiddenAt = MakeShared<int>(0);
  const auto retry = [wasLoading, hiddenAt] {
    resumeSuspendedConnections();
    if (wasLoading && FilterManager::Instance()->MiniLoadingChanges() == *hiddenAt) {
      PopupManager::Instance()->SetActiveMiniLoading(true);
    }
  };
  AddApiToRetryQueue(api);
  ShowCustomNetworkErrorDialog(kTitle, kMessage, "リトライ", Unowned(retry), &cancelSuspendedConnections);
  *hiddenAt = FilterManager::Instance()->MiniLoadingChanges();
}

void RetryManager::OfferRetry(const ApiCall& api, const TelmoHttpException& exception) {
  Instance()->ShowDefaultRetryDialog(api, exception);
}

OnNetworkError RetryManager::ShowDefaultNetworkErrorWhile(const Liveness& screen) {
  return Unowned([screen](const ApiCall& api, const TelmoHttpException&) {
    if (!screen.IsAlive()) return api->Cancel();
    Instance()->AddApiToRetryQueue(api);
    Instance()->ShowDefaultNetworkErrorDialog();
  });
}

OnNetworkError RetryManager::OfferRetryWhile(const Liveness& screen) {
  return Unowned([screen](const ApiCall& api, const TelmoHttpException& exception) {
    if (!screen.IsAlive()) return api->Cancel();
    OfferRetry(api, exception);
  });
}

OnNetworkError RetryManager::RetryUnseen(int times) {
  const Shared<int> left = MakeShared<int>(times);
  return Unowned([left](const ApiCall& api, const TelmoHttpException&) {
    if (*left <= 0) return api->Cancel();
    --*left;
    // At once, as a tap on the dialog's リトライ would come, so that the count comes as close to the visit as it can
    // and the call is never seen as settled between its failure and its next send.
    api->Retry(true);
  });
}

void RetryManager::pokeQueuedNetworkErrorDialogs() {
  if (dialogDescriptionQueue.empty() || foregroundDialog) return;
  const auto dialog = MakeShared<NetworkErrorDialogDescription>(std::move(dialogDescriptionQueue.front()));
  dialogDescriptionQueue.pop_front();
  foregroundDialog = dialog;
  SetTimeScaleOutsideCommonScene(0);

  // A web view is drawn above everything, so it steps aside.
  const auto webView = Scenes::FindComponent<WebViewController>();
  const auto onOpen = [webView] {
    if (webView) webView->Hide();
  };
  const auto onClose = [this, dialog, webView] {
    SetTimeScaleOutsideCommonScene(1);
    dialog->onAccept();
    if (foregroundDialog == dialog) foregroundDialog = nullptr;
    pokeQueuedNetworkErrorDialogs();
    if (webView && !foregroundDialog) webView->Show();
  };
  PopupManager::Instance()->OpenPopupTimedOut(dialog->button, dialog->message, dialog->title, Guard(onClose),
                                              Unowned(onOpen));
}

bool ClientErrorManager::IsErrorAndAlert() const {
  if (IsError()) AlertMessageManager::Instance()->Show(errorMessage);
  return IsError();
}

}  // namespace Lumo
