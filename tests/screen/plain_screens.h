// The whole client, logged in as a veteran with master data loaded, on a plain "Home". For tests of shared screen code.
#pragma once

#include <gmock/gmock.h>

#include "screen/scene/base_controller.h"
#include "server/frame/local_server.h"
#include "tests/support/frames.h"
#include "tests/support/temporary_folder.h"

namespace Lumo {

// Stands in for a screen: it opens at once and remembers what it was given.
class PlainScreen : public BaseController {
 public:
  Shared<BaseInitialData> received;

  ui::Node Layout() { return Page(ui::Stack().Named("Content").As(content)); }
  void Initialize(const Shared<BaseInitialData>& data) override;

  Ref<SceneObject> content;
};

class PlainScreens : public testing::Test, public Lifetime {
 protected:
  void SetUp() override;
  void TearDown() override;

  static Ref<PlainScreen> Current() { return BaseController::Instance().As<PlainScreen>(); }
  // Builds the node on the current page.
  template <class T>
  static Ref<T> Add(const ui::Node& node = ui::View<T>()) {
    return Instantiate<T>(node, Current()->content);
  }
  // Runs until that screen is open and takes taps.
  static bool Reaches(const std::string& sceneName);
  static bool Shows(const std::string& piece);
  // Presses the middle of the frontmost text that reads so.
  static void Tap(const std::string& text);
  static void PressBack();
  int CountRequests(const std::string& path) const;

  TemporaryFolder folder;
  std::unique_ptr<Server::LocalServer> server;
  std::vector<std::string> errors;  // Must be empty at the end.
};

}  // namespace Lumo
