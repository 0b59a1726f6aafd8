/*
 * Enters the title, maintenance and home screens in the catalogue, with the templates they use.
 * Most templates are fixed nodes, but the title background is a function that builds its node from
 * the arguments it is given.
 */
#include "engine/scene/catalogue.h"
#include "kits/media/asset_bundle.h"
#include "outgame/home/home_appeal_controllers.h"
#include "outgame/home/home_controller.h"
#include "outgame/title/maintenance_controller.h"
#include "outgame/title/popup_maintenance.h"
#include "outgame/title/top_controller.h"
#include "outgame/title/top_views.h"
#include "outgame/tutorial/tutorial_popup.h"

namespace Lumo {

namespace {

using ui::View;

// A promotion's bundle holds its picture as the sprite "picture".
ui::Node TitleBackground(const TemplateArgs& args) {
  // The result of Find is used at once, so the bundle named by the "bundle" argument has to be
  // loaded before this template is built.
  return TopAnimatorController::Background(AssetBundle::Find(args.at("bundle"))->LoadSprite("picture"));
}

const CatalogueSection kHome([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::Top, {View<TopController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::Maintenance, {View<MaintenanceController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::Home, {View<HomeController>()});
  catalogue.AddScene(HomeImageAppealController::kScene, {View<HomeImageAppealController>()});
  catalogue.AddScene(HomeMusicAppealController::kScene, {View<HomeMusicAppealController>()});
  // Passed as a function because the picture depends on the arguments and is not known yet.
  catalogue.AddTemplate("Title/Background", &TitleBackground);
  catalogue.AddTemplate("Title/TopMovieStarter", View<TopMovieStarter>());
  catalogue.AddTemplate("Prefabs/Popup/Common/PopupMaintenance", View<PopupMaintenance>());
  catalogue.AddTemplate("Prefabs/Popup/TutorialPopup", View<TutorialPopup>());
});

}  // namespace

}  // namespace Lumo
