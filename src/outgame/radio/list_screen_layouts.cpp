/*
 * Builds the four movie list screens, each with a background, a header title and one view bound to
 * the member its controller fills later.
 */
#include "outgame/radio/movie_list_controllers.h"
#include "outgame/radio/radio_list_controllers.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node RadioChapterListController::Layout() {
  UseBackground("bg_room");
  // The text is not localized here; the chapter lists' Setup replaces it with the localized title.
  headeName = "視聴ムービー";
  return Page(View<RadioChapterView>().As(chapterView));
}

Node RadioSceneListController::Layout() {
  UseBackground("bg_room");
  headeName = "視聴ムービー";
  return Page(View<RadioSceneView>().As(sceneView));
}

Node MovieChapterListController::Layout() {
  UseBackground("bg_festival");
  headeName = "イベントクエストムービー";
  return Page(View<MovieChapterView>().As(chapterView));
}

Node MovieSceneListController::Layout() {
  UseBackground("bg_festival");
  headeName = "イベントクエストムービー";
  return Page(View<MovieSceneView>().As(sceneView));
}

}  // namespace Lumo
