#include "tools/drive/way_home.h"

#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "tools/drive/sight.h"

namespace Lumo::Drive {
namespace {

constexpr float kLookSeconds = 0.5f;
// A back key that closes a popup leaves the scene as it is: the next one is pressed after this.
constexpr float kBackSeconds = 5;
// Longer than any fade and any call of the sample game.
constexpr float kSettleSeconds = 20;

}  // namespace

void LeaveByBackKey(Client& client) {
  const std::string leaving = Scenes::ActiveName();
  Host::PressBackKey();
  for (float waited = 0; waited < kBackSeconds && (Scenes::ActiveName() == leaving || !IsSettled());
       waited += kLookSeconds) {
    if (const std::optional<Vec2> yes = Sight().Locate("OK")) client.Press(*yes, 0);
    client.RunFor(kLookSeconds);
  }
}

bool IsSettled() {
  const bool isLoading = SceneLoader::Instance()->IsLoadingScene;
  const bool spins = PopupManager::HasInstance() && PopupManager::Instance()->IsActiveMiniLoading();
  return !isLoading && !spins;
}

void BackKeysHome(Client& client, const std::string& from, int mostBacks) {
  const std::string reached = Scenes::ActiveName();
  for (int backs = 0; Scenes::ActiveName() != SceneName::Home; ++backs) {
    if (backs == mostBacks)
      throw Failure("the back key does not lead home from " + from + ", which ends on " + reached);
    LeaveByBackKey(client);
  }
}

void ReturnHome(Client& client) {
  client.errors.clear();
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Home);
  client.RunUntil([] { return Scenes::ActiveName() == SceneName::Home && IsSettled(); }, "Home does not open again",
                  kSettleSeconds);
  client.RunFor(1);
  client.errors.clear();
}

}  // namespace Lumo::Drive
