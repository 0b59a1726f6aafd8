#include "engine/scene/catalogue.h"
#include "outgame/radio/movie_list_controllers.h"
#include "outgame/radio/radio_list_controllers.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kRadio([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::RadioChapterList, {ui::View<RadioChapterListController>()});
  catalogue.AddScene(SceneName::RadioSceneList, {ui::View<RadioSceneListController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::MovieChapterList, {ui::View<MovieChapterListController>()});
  catalogue.AddScene(SceneName::MovieSceneList, {ui::View<MovieSceneListController>()}, SceneReach::ScreensOnly);
});

}  // namespace
}  // namespace Lumo
