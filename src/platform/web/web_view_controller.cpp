/*
 * Makes the page view on the first Show or Load and connects its events to the game. Load goes
 * through Show, which calls setup, so a page can be asked for without preparing anything. Messages
 * from the page reach the listeners first and are then sorted by scheme. A failed page ends in
 * ForceCloseWithNotification, which takes the page down before it tells the player. Once OnDestroy
 * has run, no new view is made.
 */
#include "platform/web/web_view_controller.h"

#include "api/retry_manager.h"
#include "api/transport/vosk_user_info.h"
#include "core/application_config.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/pref_store_key.h"
#include "data/player/user_repositories.h"
#include "engine/render/camera.h"
#include "kits/web_view/web_view.h"
#include "outgame/home/banner_link_logic.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "platform/web/web_view_popup_prefab.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/external_browser.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

using web_view::Message;
using web_view::WebView;

std::string GameServerUrl() { return GlobalDefine::WebUrlScheme + GlobalDefine::GetGameServerDomain(); }

void PlaySound(const Message& message) {
  // "play/se/SHEET/CUE" splits into four parts, of which the last two name the sound. Shorter
  // paths are dropped, as are sounds that come before the sound system is ready.
  const std::vector<std::string> parts = str::Split(message.path, "/");
  if (!LumoShell::Instance()->IsReadySoundSystem() || !message.path.starts_with("play/se/") || parts.size() < 4) return;
  MdwSoundMng::Instance()->PlaySe(parts[2], parts[3]);
}

void OpenInBrowser(WebView& view, const Message& message) {
  if (message.path.empty()) return;
  std::string url = GlobalDefine::WebUrlScheme + message.path;
  // The query comes from the raw message, not from the parsed arguments, so it keeps the page's
  // own order and form.
  const std::vector<std::string> parts = str::Split(message.rawMessage, "?");
  if (parts.size() > 1) url += "?" + web_view::Unescape(parts[1]);
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  // Comes after the query is added, so a placeholder there is filled in as well as one in the
  // path. Without a player id the placeholder stays as it is.
  if (user && !user->playerId.empty()) url = str::Replace(url, "{$playerId}", user->playerId);
  OpenExternalBrowser(url, &view);
}

// Tells whether there was one.
bool CloseNewestPopup() {
  const Ref<SceneObject> popup = PopupManager::Instance()->GetPopupView();
  if (!popup) return false;
  // Relies on the popup view carrying a PopupInner.
  popup->GetComponent<PopupInner>()->ClosePopup();
  return true;
}

}  // namespace

bool WebViewController::IsSetupAfterCleaned() {
  // Kept in the preferences, so a request made in one run of the game can be met in a later one.
  // Just the value 1 counts as set.
  return Preferences::GetInt(PrefStoreKey::WebViewSetupAfterCleaned) == 1;
}

void WebViewController::SetIsSetupAfterCleaned(bool value) {
  Preferences::SetInt(PrefStoreKey::WebViewSetupAfterCleaned, value ? 1 : 0);
}

// Tells whether there is a page view afterwards.
bool WebViewController::setup() {
  if (webView) return true;
  // A view needs a canvas above it, and an object being destroyed must not get a new one.
  if (isDestroy || !Object()->GetComponentInParent<Canvas>()) return false;
  webView = Instantiate<WebView>(ui::View<WebView>().Inset(), Object());
  webView->SetBackground(Background);
  webView->SetScrollBarShown(VerticalScrollBarShow);
  // OnMessage tells these same four schemes apart; a new kind of link needs an entry in both
  // places.
  webView->urlSchemes = {"transition", "playkit", "sound", "browser"};
  webView->OnPageFinished.Add(Method(this, &WebViewController::OnPageFinished));
  webView->OnPageErrorReceived.Add(Method(this, &WebViewController::OnPageError));
  webView->OnMessageReceived.Add(Method(this, &WebViewController::OnMessage));
  webView->OnShouldClose = Method(this, &WebViewController::OnBackKey);
  // The request is used up here, so it clears the cache for one new view. A view that already
  // exists has returned above and leaves the request standing.
  if (IsSetupAfterCleaned()) {
    SetIsSetupAfterCleaned(false);
    WebView::CleanCache();
    Debug::Log("[WebViewController] Cache Cleared");
  }
  return true;
}

void WebViewController::Load(const std::string& url, bool) {
  if (url.empty()) return;
  // Show comes first because it makes the view; if setup refuses, there is nothing to load into.
  Show();
  if (!webView) return;
  if (VoskUserInfo::HasSessionId()) {
    // Set before the load, so that the first request can already carry the session. It is meant
    // for the two sites listed, the game server and the official site.
    webView->session = {"PHPSESSID=" + VoskUserInfo::SessionId, {GameServerUrl(), CommonConst::OFFICIAL_SITE_URL()}};
  }
  webView->Load(url);
}

void WebViewController::LoadAppPage(const std::string& path, bool isFull) {
  if (!path.empty()) Load(GameServerUrl() + path, isFull);
}

void WebViewController::Show() {
  // Stays false when no view could be made, so isVisible does not claim a page that is not there.
  isVisible = setup();
  if (webView) webView->SetVisible(true);
}

void WebViewController::Hide() {
  isVisible = false;
  if (webView) webView->SetVisible(false);
}

void WebViewController::Dispose() {
  Hide();
  if (webView) webView->Object()->DestroyNow();
}

void WebViewController::SendCustomEvent(const std::string& name, const WebViewArguments& parameters) {
  if (webView && !name.empty()) webView->DispatchEvent(name, parameters);
}

void WebViewController::OnEnable() {
  // Enabling brings back an existing view but does not make one; that is left to Show and Load.
  if (webView) Show();
}

void WebViewController::OnPause(bool paused) { paused ? Hide() : OnEnable(); }

// Makes setup refuse from now on, so a late Show or Load cannot put a view on a dying object.
void WebViewController::OnDestroy() { isDestroy = true; }

void WebViewController::OnMessage(const Message& message) {
  OnReceivedMessage(message.path, message.args);
  if (message.scheme == "transition") OnTransition(message);
  if (message.scheme == "playkit" && message.path == "gem/balance") LumoShell::Instance()->SyncGemBalance();
  if (message.scheme == "sound") PlaySound(message);
  if (message.scheme == "browser") OpenInBrowser(*webView, message);
}

void WebViewController::OnTransition(const Message& message) {
  if (message.path.empty()) return;
  // The page goes away when BannerLinkLogic calls back, not when the link is tapped. Listeners of
  // OnCloseByWebViewController are told after the view has been disposed of, and nothing happens
  // if the controller is gone by then.
  BannerLinkLogic::ScenesCategorization(message.path, message.args, Guard([this] {
                                          Dispose();
                                          OnCloseByWebViewController(this);
                                        }));
}

void WebViewController::OnPageFinished(int statusCode, const std::string& url) {
  // The blank page must not use up OnCompleteAction, which waits for a real one.
  if (url.starts_with(WebView::kBlankPage)) return;
  // The event is emptied before its listeners run, so one added by a listener waits for the next
  // page. With status 404 they still run, and then the page is closed with the message below.
  std::exchange(OnCompleteAction, {})();
  if (statusCode != 200) ForceCloseWithNotification(false, Localize("Webページを表示できませんでした"));
}

void WebViewController::OnPageError() { ForceCloseWithNotification(true, ""); }

void WebViewController::ForceCloseWithNotification(bool isNetworkError, const std::string& message) {
  // First, because a toast goes to a page for as long as one is visible.
  Dispose();
  CloseNewestPopup();
  if (const auto popup = Scenes::FindComponent<WebViewPopupPrefab>()) popup->ActionClose();
  LumoShell::Instance()->HideAllOverlayingRaycastTargets();
  LumoShell::Instance()->SupressLoadingCover();
  // The message is shown just for failures other than the network's, which is why OnPageError
  // passes an empty one.
  isNetworkError ? RetryManager::Instance()->ShowDefaultNetworkErrorDialog()
                 : AlertMessageManager::Instance()->Show(message);
}

// Answers the view's OnShouldClose; false leaves the page where it is. The checks go from the
// topmost layer down, and the first that takes the key ends the search, so one press does one
// thing.
bool WebViewController::OnBackKey() {
  // During the tutorial the key does nothing, except in scenes with "Top" in their name.
  if (TutorialManager::Instance()->isTutorial() && !str::Contains(Scenes::ActiveName(), "Top")) return false;
  // A page in a popup of its own lies over all the others.
  if (const auto popup = Object()->GetComponentInParent<WebViewPopupPrefab>()) {
    popup->ActionClose();
    return true;
  }
  if (CloseNewestPopup()) return true;
  // A page embedded in a screen: the screen sees the key before the header does, and the page stays.
  if (BackButtonManager::AskScreen()) return false;
  if (SceneLoader::Instance()->IsBackButtonAvailable() && HeaderFooterController::HasInstance()) {
    HeaderFooterController::Instance()->OnClickBackButton();
    return true;
  }
  if (!BackButtonManager::HasInstance()) return true;
  // Nothing above took the key, so it is passed on as an ordinary press of the back button.
  BackButtonManager::Instance()->TriggerBackBtnClick();
  return false;
}

}  // namespace Lumo
