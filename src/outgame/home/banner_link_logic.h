// The one router for links in banners, appeals and web pages: "transition://SCREEN?NAME=VALUE&..." opens a screen, and
// a web address the browser. A link that cannot be followed leaves the current screen as it is, mostly with a toast;
// one to a screen that needs a record it does not bring, or to a scene that no link may open, also logs a warning.
#pragma once

#include <map>
#include <string>

#include "base/callback.h"
#include "base/shared.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct EventMenuTransitionData;
struct MissionTransitionData;

struct BannerLinkLogic {
  using Arguments = std::map<std::string, std::string>;

  // Around a news page that a link has opened.
  static inline Callback<> OnOpenHomeInfoPopup, OnCloseHomeInfoPopup;
  // The last link came from the end of an appeal page: going back, or going nowhere, then leads home.
  static inline bool IsHomeAppeal = false;

  static void GetBannerPath(const std::string& link, bool isHomeAppeal = false,
                            Shared<BaseInitialData> baseInitialData = nullptr);
  static void ScenesCategorization(const std::string& path, const Arguments& args,
                                   Callback<> beforeTransition = nullptr,
                                   Shared<BaseInitialData> baseInitialData = nullptr);

  static Shared<MissionTransitionData> ParseMissionParameter(const Arguments& args);
  static Shared<EventMenuTransitionData> ParseEventMenuParameter(const Arguments& args);
  // The address of a news post, or of the list for a blank name. Empty for a name that would leave the news.
  static std::string InformationUrl(const std::string& postName);
};

}  // namespace Lumo
