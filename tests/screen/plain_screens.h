// The whole client, logged in as a veteran with master data loaded, on a plain "Home". For tests of shared screen code.
#pragma once

#include <gmock/gmock.h>

#include "screen/scene/base_controller.h"
#include "tests/support/running_game.h"

namespace Lumo {

// Stands in for a screen: it opens at once and remembers what it was given.
class PlainScreen : public BaseController {
 public:
  Shared<BaseInitialData> received;

  ui::Node Layout() { return Page(ui::Stack().Named("Content").As(content)); }
  void Initialize(const Shared<BaseInitialData>& data) override;

  Ref<SceneObject> content;
};

class PlainScreens : public RunningGame {
 protected:
  void SetUp() override;

  static Ref<PlainScreen> Current() { return BaseController::Instance().As<PlainScreen>(); }
  // Builds the node on the current page.
  template <class T>
  static Ref<T> Add(const ui::Node& node = ui::View<T>()) {
    return Instantiate<T>(node, Current()->content);
  }
  // Runs until that screen is open and takes taps.
  bool Reaches(const std::string& sceneName);
  void PressBack();
  int CountRequests(const std::string& path) const;
};

}  // namespace Lumo
