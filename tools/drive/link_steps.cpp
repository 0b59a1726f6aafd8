// "follow every link [NAME...]": from home, follows "transition://NAME" for every scene of the catalogue (or those
// named), the developers' hidden ones too, as a banner or a web page may. Each link either stays home or opens a screen
// that settles, logs no error, and whose back key leads home again. A developers' scene with their tools closed is one
// that the catalogue lacks: its link stays home with the toast and the error that a tap on a way there gives.
#include <iostream>

#include "base/seq.h"
#include "base/strings.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "outgame/home/banner_link_logic.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "tools/drive/client.h"
#include "tools/drive/way_home.h"

namespace Lumo::Drive {
namespace {

// Longer than any fade and any call of the sample game.
constexpr float kSettleSeconds = 20;
// A screen opened by a link may lead back through the screen above it, as a list does through its chapters.
constexpr int kMostBacks = 3;

void FailOnError(Client& client, const std::string& scene) {
  if (!client.errors.empty()) throw Failure("transition://" + scene + " logged: " + client.errors.front());
}

// The error of a link to a screen that the catalogue lacks, which is claimed; any other fails.
void ClaimMissing(Client& client, const std::string& scene) {
  const std::string missing = "There is no screen named " + scene;
  const auto isMissing = [&](const std::string& error) { return str::Contains(error, missing); };
  if (!seq::Any(client.errors, isMissing))
    throw Failure("transition://" + scene + " did not answer as a missing screen");
  std::erase_if(client.errors, isMissing);
  if (Scenes::ActiveName() != SceneName::Home) throw Failure("transition://" + scene + " left home");
}

void FollowLinkFromHome(Client& client, const std::string& scene) {
  std::cerr << "[links] " << scene << '\n';
  const bool isHidden = Catalogue::Get().IsHidden(scene);
  BannerLinkLogic::GetBannerPath("transition://" + scene);
  client.RunFor(1);
  client.RunUntil(IsSettled, "transition://" + scene + " never settles", kSettleSeconds);
  if (isHidden) ClaimMissing(client, scene);
  FailOnError(client, scene);
  if (Scenes::ActiveName() == SceneName::Home) return;
  BackKeysHome(client, "transition://" + scene, kMostBacks);
  client.RunFor(1);
  FailOnError(client, scene);
}

const Step<Client> kFollowEveryLink(
    "follow every link",
    "[NAME...]: follows `transition://NAME` from home for every scene of the catalogue, or those named",
    [](Client& client, Arguments& arguments) {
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
          // So that the others are still followed and every failure is told at once.
          ReturnHome(client);
        }
      }
      if (!failures.empty()) throw Failure(str::Join(failures, "\n"));
    });

}  // namespace
}  // namespace Lumo::Drive
