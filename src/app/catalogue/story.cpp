/*
 * Adds the story screens, the event menu with its layout and background, and the event picture
 * lists to the catalogue.
 */
#include "engine/scene/catalogue.h"
#include "outgame/event/event_cg_controllers.h"
#include "outgame/event/event_menu_controller.h"
#include "outgame/story/story_chapter_list_controller.h"
#include "outgame/story/story_scene_list_controller.h"
#include "outgame/story/story_select_controller.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {
namespace {

using ui::View;

const CatalogueSection kStories([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::StoryTop, {View<StorySelectController>()});
  // The story lists take the same record types as the quest lists, so a change to either type
  // touches both sets of screens.
  catalogue.AddScene(SceneName::StoryChapterList, {View<StoryChapterListController>()},
                     Needs<QuestChapterTransitionData>());
  catalogue.AddScene(SceneName::StorySceneList, {View<StorySceneListController>()}, Needs<QuestSceneTransitionData>());

  catalogue.AddScene(SceneName::EventMenu, {View<EventMenuController>()});
  // Layout and background are passed as functions and not called here, unlike the views, which are
  // made as the section runs.
  catalogue.AddTemplate("Event/Layout", &EventMenuContentView::Template);
  catalogue.AddTemplate("Event/Background", &EventMenuContentView::Background);
  catalogue.AddScene(SceneName::EventCGChapterList, {View<EventCGChapterListController>()});
  catalogue.AddScene(SceneName::EventCGList, {View<EventCGListController>()}, Needs<EventCGTransitionData>());
});

}  // namespace

}  // namespace Lumo
