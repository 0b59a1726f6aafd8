// Shows the web site's pages in its object's rectangle, logged in as the player. Pages drive the game through links:
//   transition://SCREEN?ARGUMENTS   playkit://gem/balance   sound://play/se/SHEET/CUE   browser://HOST/PATH?QUERY
#pragma once

#include <map>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace Lumo {

namespace web_view {
class WebView;
struct Message;
}  // namespace web_view

using WebViewArguments = std::map<std::string, std::string>;
using WebViewMessageEvent = Event<const std::string&, const WebViewArguments&>;  // path and arguments

class WebViewController : public Component {
 public:
  // Whether the next page view starts by clearing the web cache.
  static bool IsSetupAfterCleaned();
  static void SetIsSetupAfterCleaned(bool value);
  static void SetToBeCleanedSetup() { SetIsSetupAfterCleaned(true); }

  Color Background = Color::Clear();
  bool VerticalScrollBarShow = true;
  bool HorizontalScrollBarShow = false;  // pages are laid out to the view's width

  WebViewMessageEvent OnReceivedMessage;  // every message, whatever its scheme
  Event<const Ref<WebViewController>&> OnCloseByWebViewController;
  Event<> OnCompleteAction;  // emptied by the next page that finishes

  // The page always fills the rectangle, whatever `isFull` says.
  void Load(const std::string& url, bool isFull = false);
  void LoadAppPage(const std::string& path, bool isFull = false);  // on the game server
  void Show();
  void Hide();
  void Dispose();
  bool IsVisible() const { return webView && isVisible; }
  void SendCustomEvent(const std::string& name, const WebViewArguments& parameters = {});
  bool CanGoBack() const { return false; }
  void OnGoBackButton() {}

 protected:
  void OnEnable() override;
  void OnDisable() override { Hide(); }
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  bool setup();
  void OnMessage(const web_view::Message& message);
  void OnTransition(const web_view::Message& message);
  void OnPageFinished(int statusCode, const std::string& url);
  void OnPageError();
  bool OnBackKey();
  void ForceCloseWithNotification(bool isNetworkError, const std::string& message);

  Ref<web_view::WebView> webView;
  bool isVisible = false;
  bool isDestroy = false;
};

}  // namespace Lumo
