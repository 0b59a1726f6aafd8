#include "platform/web/web_view_popup_prefab.h"

#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node WebViewPopupPrefab::Layout() {
  return Stack({
      Solid(Palette::Veil).Blocking(),
      Panel(Column({View<WebViewController>().As(controller).Grow(),
                    Row({CancelButton("閉じる").OnTap(this, &WebViewPopupPrefab::ActionClose)})})
                .Gap(12))
          .Size(1180, 700),
  });
}

void WebViewPopupPrefab::OnCreate() {
  controller->OnReceivedMessage.Add(Method(this, &WebViewPopupPrefab::OnReceivedMessage));
  controller->OnCloseByWebViewController.Add(Method(this, &WebViewPopupPrefab::ActionClose));
}

void WebViewPopupPrefab::SetInnerObj(Callback<> actOpen, Callback<> actClose) {
  actionOpen = actOpen;
  actionClose = actClose;
}

void WebViewPopupPrefab::OnReceivedMessage(const std::string& path, const WebViewArguments&) {
  if (path != "close") return;
  UiSound::PlayCancel();
  ActionClose();
}

}  // namespace Lumo
