// The quest screens, from the choice of a kind to the result.
#include "engine/scene/catalogue.h"
#include "outgame/quest/chapter/quest_chapter_list_controller.h"
#include "outgame/quest/debug/debug_quest_list_controller.h"
#include "outgame/quest/friend/quest_friend_controller.h"
#include "outgame/quest/location/location_mission_controller.h"
#include "outgame/quest/location/location_test_pages.h"
#include "outgame/quest/parts/quest_info_rows.h"
#include "outgame/quest/result/quest_result_controller.h"
#include "outgame/quest/select/quest_select_controller.h"
#include "outgame/quest/stage/quest_scene_list_controller.h"

namespace Lumo {

namespace {

using ui::View;

const CatalogueSection kQuest([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::QuestTop, {View<QuestSelectController>()});
  catalogue.AddScene(SceneName::QuestChapterList, {View<QuestChapterListController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::QuestSceneList, {View<QuestSceneListController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::QuestFriend, {View<QuestFriendController2>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::QuestResult, {View<QuestResultController2>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(LocationMissionController::kScene, {View<LocationMissionController>()});
  catalogue.AddScene(MenuLoctionAllController::kScene, {View<MenuLoctionAllController>()});
  catalogue.AddScene(MenuLoctionListController::kScene, {View<MenuLoctionListController>()});
  catalogue.AddScene(MenuTopLoctionController::kScene, {View<MenuTopLoctionController>()});
  catalogue.AddDeveloperScene(DebugQuestListController::kScene, {View<DebugQuestListController>()});
  catalogue.AddTemplate("Prefabs/Common/EnemyIcon", View<EnemyIconBaseView>());
});

}  // namespace

}  // namespace Lumo
