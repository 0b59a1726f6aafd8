// The whole client against a local server of its own, for tests that must reach behind the screens. A blank screen
// stands where the title would, so nothing happens after the splash but what the test does.
#pragma once

#include <gtest/gtest.h>

#include "base/lifetime.h"
#include "server/frame/local_server.h"
#include "tests/support/temporary_folder.h"

namespace Lumo {

class SceneObject;

class RunningGame : public testing::Test, public Lifetime {
 protected:
  void SetUp() override;
  // Fails the test for every logged error that was not allowed.
  void TearDown() override;

  // False when the game time ran out first.
  bool RunUntil(const std::function<bool()>& holds, float seconds = 30);
  void RunFor(float seconds);
  bool WaitForTitle();
  void LogIn();

  // As in journeys: a target is a visible text or the end of an object's path.
  bool WaitForText(const std::string& piece);
  bool ShowsText(const std::string& piece) const;
  void Tap(const std::string& target);
  void AllowError(const std::string& piece) { allowedErrors.push_back(piece); }
  // A place on the blank screen for a view under test.
  Ref<SceneObject> Stage() const;

  Server::AccountKind account = Server::AccountKind::Fresh;
  // The journal's lines of this process from before this test's client started.
  size_t journalBefore = 0;
  TemporaryFolder temporary;
  std::unique_ptr<Server::LocalServer> server;

 private:
  std::vector<std::string> allowedErrors;
  std::vector<std::string> errors;
};

}  // namespace Lumo
