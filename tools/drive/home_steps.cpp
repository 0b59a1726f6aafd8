// Steps for the home screen and the tutorials.
#include "core/save/player_mng.h"
#include "engine/storage/preferences.h"
#include "outgame/home/banner_link_logic.h"
#include "outgame/tutorial/tutorial_popup_logic.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {

namespace {

// Marks every first-visit tutorial and help as seen.
const Step<Client> kSkipTutorials("skip tutorials", [](Client&, Arguments&) {
  auto& seen = PlayerMng::Instance()->TutorialStateOptionLsd;
  seen.Value->SkipAll();
  seen.Save();
  for (const std::string& name : TutorialPopupLogic::getBuiltInSceneNameList())
    TutorialPopupLogic::isFirstOpenHelp(name);
  Preferences::Save();
});

// As a tapped banner does.
const Step<Client> kFollowLink("follow link",
                               [](Client&, Arguments& arguments) { BannerLinkLogic::GetBannerPath(arguments.Rest()); });

}  // namespace

}  // namespace Lumo::Drive
