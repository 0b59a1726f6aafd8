// A web page in a popup of its own. Its close button, a "close" message and a link to another screen all close it.
#pragma once

#include "platform/web/web_view_controller.h"

namespace Lumo {

class WebViewPopupPrefab : public Component {
 public:
  ui::Node Layout();

  const Ref<WebViewController>& Controller() const { return controller; }
  void Load(const std::string& url) { controller->Load(url, true); }
  void LoadAppPage(const std::string& path) { controller->LoadAppPage(path, true); }

  void SetInnerObj(Callback<> actOpen, Callback<> actClose);
  void ActionOpen() { actionOpen(); }
  void ActionClose() { actionClose(); }

 protected:
  void OnCreate() override;

 private:
  void OnReceivedMessage(const std::string& path, const WebViewArguments& arguments);

  Ref<WebViewController> controller;
  Callback<> actionOpen;
  Callback<> actionClose;
};

}  // namespace Lumo
