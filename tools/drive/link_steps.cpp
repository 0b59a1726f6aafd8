// "follow every link [NAME...]": from home, follows "transition://NAME" for every scene of the catalogue (or those
// named), the developers' hidden ones too, as a banner or a web page may. Each link either stays home or opens a screen
// that settles, logs no error, and whose back key leads home again.
#include <iostream>

#include "base/strings.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "outgame/home/banner_link_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"

namespace Lumo::Drive {
namespace {

// Longer than any fade and any call of the sample game.
constexpr float kSettleSeconds = 20;
constexpr float kLookSeconds = 0.5f;
// A screen opened by a link may lead back through the screen above it, as a list does through its chapters.
constexpr int kMostBacks = 3;
// A back key that closes a popup leaves the scene as it is: the next one is pressed after this.
constexpr float kBackSeconds = 5;

bool IsSettled() {
  const bool isLoading = SceneLoader::Instance()->IsLoadingScene;
  const bool spins = PopupManager::HasInstance() && PopupManager::Instance()->IsActiveMiniLoading();
  return !isLoading && !spins;
}

void FailOnError(Client& client, const std::string& scene) {
  if (!client.errors.empty()) throw Failure("transition://" + scene + " logged: " + client.errors.front());
}

// Until the scene changes and settles, or for a while. The back key may ask first whether to leave; the answer is yes.
void LeaveByBackKey(Client& client) {
  const std::string leaving = Scenes::ActiveName();
  Host::PressBackKey();
  for (float waited = 0; waited < kBackSeconds && (Scenes::ActiveName() == leaving || !IsSettled());
       waited += kLookSeconds) {
    if (const std::optional<Vec2> yes = Sight().Locate("OK")) client.Press(*yes, 0);
    client.RunFor(kLookSeconds);
  }
}

void FollowLinkFromHome(Client& client, const std::string& scene) {
  std::cerr << "[links] " << scene << '\n';
  BannerLinkLogic::GetBannerPath("transition://" + scene);
  client.RunFor(1);
  client.RunUntil(IsSettled, "transition://" + scene + " never settles", kSettleSeconds);
  FailOnError(client, scene);
  if (Scenes::ActiveName() == SceneName::Home) return;
  const std::string reached = Scenes::ActiveName();
  for (int backs = 0; Scenes::ActiveName() != SceneName::Home; ++backs) {
    if (backs == kMostBacks)
      throw Failure("the back key does not lead home from transition://" + scene + ", which ends on " + reached);
    LeaveByBackKey(client);
  }
  client.RunFor(1);
  FailOnError(client, scene);
}

// After a link that failed, so that the others are still followed and every failure is told at once.
void ReturnHome(Client& client) {
  client.errors.clear();
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Home);
  client.RunUntil([] { return Scenes::ActiveName() == SceneName::Home && IsSettled(); }, "Home does not open again",
                  kSettleSeconds);
  client.RunFor(1);
  client.errors.clear();
}

const Step<Client> kFollowEveryLink("follow every link", [](Client& client, Arguments& arguments) {
  if (Scenes::ActiveName() != SceneName::Home) throw Failure("The links are followed from home");
  std::vector<std::string> scenes;
  while (!arguments.AtEnd()) scenes.push_back(arguments.Word());
  if (scenes.empty()) scenes = Catalogue::Get().EveryScene();
  std::vector<std::string> failures;
  for (const std::string& scene : scenes) {
    try {
      FollowLinkFromHome(client, scene);
    } catch (const Failure& failure) {
      failures.push_back(failure.what());
      ReturnHome(client);
    }
  }
  if (!failures.empty()) throw Failure(str::Join(failures, "\n"));
});

}  // namespace
}  // namespace Lumo::Drive
