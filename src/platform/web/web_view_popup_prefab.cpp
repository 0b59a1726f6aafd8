/*
 * Frames a WebViewController in a panel over a blocking veil and passes opening and closing on to
 * the callbacks from SetInnerObj. The open callback runs when the 0.15 fade has ended.
 */
#include "platform/web/web_view_popup_prefab.h"

#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node WebViewPopupPrefab::Layout() {
  return Stack({
                   Solid(Palette::Veil).Blocking(),
                   Panel(Column({View<WebViewController>().As(controller).Grow(),
                                 Row({CancelButton("閉じる").OnTap(this, &WebViewPopupPrefab::ActionClose)})
                                     .Align(Anchor::Center)})
                             .Gap(12))
                       .Size(1180, 700),
               })
      .Do(Fading(0, 1, 0.15f, {.onFinished = Method(this, &WebViewPopupPrefab::ActionOpen)}));
}

void WebViewPopupPrefab::OnCreate() {
  // Needs the controller that Layout fills in through As.
  controller->OnReceivedMessage.Add(Method(this, &WebViewPopupPrefab::OnReceivedMessage));
}

void WebViewPopupPrefab::SetInnerObj(Callback<> actOpen, Callback<> actClose) {
  actionOpen = actOpen;
  actionClose = actClose;
}

void WebViewPopupPrefab::OnReceivedMessage(const std::string& path, const WebViewArguments&) {
  // Just the path is compared, so "close" works under whichever scheme it arrives.
  if (path != "close") return;
  UiSound::PlayCancel();
  ActionClose();
}

}  // namespace Lumo
