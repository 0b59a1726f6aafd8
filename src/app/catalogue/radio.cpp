/*
 * Adds the radio and movie lists to the catalogue as two matching pairs. A chapter list opens
 * without a record, while the scene list below it needs the one that tells it what to show:
 * RadioTransitionData for radio, MovieTransitionData for movies.
 */
#include "engine/scene/catalogue.h"
#include "outgame/radio/movie_list_controllers.h"
#include "outgame/radio/movie_transition_data.h"
#include "outgame/radio/radio_list_controllers.h"
#include "outgame/radio/radio_transition_data.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kRadio([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::RadioChapterList, {ui::View<RadioChapterListController>()});
  catalogue.AddScene(SceneName::RadioSceneList, {ui::View<RadioSceneListController>()}, Needs<RadioTransitionData>());
  catalogue.AddScene(SceneName::MovieChapterList, {ui::View<MovieChapterListController>()});
  catalogue.AddScene(SceneName::MovieSceneList, {ui::View<MovieSceneListController>()}, Needs<MovieTransitionData>());
});

}  // namespace
}  // namespace Lumo
