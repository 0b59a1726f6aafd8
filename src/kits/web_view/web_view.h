// A web page in its object's rectangle: it scrolls, follows links, and turns links in registered schemes into messages.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/event.h"
#include "engine/ui/node.h"
#include "engine/ui/pointer.h"
#include "kits/web_view/page_loader.h"
#include "kits/web_view/url.h"

namespace Lumo {
class UiScroll;
}

namespace Lumo::web_view {

class Page;
struct Paint;

class WebView : public Component, public ClickHandler {
 public:
  using Detail = std::map<std::string, std::string>;
  static constexpr const char* kBlankPage = "about:blank";

  // A visible page gets the back key before the game does. Tells whether there was one.
  static bool OfferBackKey();
  // Forgets the pictures and style sheets that all views share.
  static void CleanCache();

  WebView();
  ~WebView() override;
  ui::Node Layout();

  Event<int, const std::string&> OnPageFinished;  // status and address
  Event<> OnPageErrorReceived;
  Event<const Message&> OnMessageReceived;
  Callback<bool()> OnShouldClose;  // asked on the back key; true hides the view
  std::set<std::string> urlSchemes;
  Session session;

  void Load(const std::string& address);
  const std::string& Url() const { return url; }
  void SetVisible(bool visible) { frame->SetActive(visible); }
  void SetBackground(Color color) { background->color = color; }
  void SetScrollBarShown(bool shown) { scrollBar->SetActive(shown); }
  // Follows the links that the page declares for the event. The view itself shows the "message" of "onReceiveAlert".
  void DispatchEvent(const std::string& name, const Detail& detail = {});

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnSizeChanged() override;

 private:
  Routine LoadPage();
  Routine FetchMissing();
  Routine ShowAlert(std::string message);
  void Follow(const std::string& link);
  void LayOutPage();
  void ScrollToAnchor();
  int TextWidth(const std::string& text, int fontSize);
  std::string Resource(const std::string& link);
  Shared<Sprite> Picture(const std::string& link);
  ui::Node NodeFor(const Paint& paint);

  Ref<SceneObject> frame, content, scrollBar, spinner, alert;
  Ref<UiImage> background;
  Ref<UiScroll> scroll;
  Ref<UiText> alertText, ruler;

  std::string url;
  std::string html;
  std::unique_ptr<Page> page;
  std::set<std::string> missing;  // what the last layout asked for and the cache lacks
  std::map<std::string, Shared<Sprite>> pictures;
  std::map<std::pair<std::string, int>, int> textWidths;
  RoutineHandle loading, alerting;
};

}  // namespace Lumo::web_view
