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
#include "screen/transition/quest_result_transition_data.h"
#include "screen/transition/quest_transition_data.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {

namespace {

using ui::View;

// The top screen states no need, while the chapter list, the scene list, the helper choice and the
// result each name the record they must be handed. A new screen that reads a handed record should
// state it here in the same way.
const CatalogueSection kQuest([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::QuestTop, {View<QuestSelectController>()});
  catalogue.AddScene(SceneName::QuestChapterList, {View<QuestChapterListController>()},
                     Needs<QuestChapterTransitionData>());
  catalogue.AddScene(SceneName::QuestSceneList, {View<QuestSceneListController>()}, Needs<QuestSceneTransitionData>());
  // Two paths lead to this screen, a quest and a world boss, each with its own record type, so a
  // single Needs would turn one of them away.
  catalogue.AddScene(SceneName::QuestFriend, {View<QuestFriendController2>()},
                     SceneNeed{"the quest or the boss that the helper is chosen for", [](const SceneRecord* handed) {
                                 // A dynamic_cast of a null pointer gives null, so when nothing is
                                 // handed both tests fail and the need is not met.
                                 return dynamic_cast<const QuestFriendTransitionData*>(handed) ||
                                        dynamic_cast<const WorldBossFriendTransitionData*>(handed);
                               }});
  catalogue.AddScene(SceneName::QuestResult, {View<QuestResultController2>()}, Needs<QuestResultTransitionData>());
  // The location screens carry their scene names in their controllers, so a name is changed there
  // and not in SceneName.
  catalogue.AddScene(LocationMissionController::kScene, {View<LocationMissionController>()});
  catalogue.AddScene(MenuLoctionAllController::kScene, {View<MenuLoctionAllController>()});
  catalogue.AddScene(MenuLoctionListController::kScene, {View<MenuLoctionListController>()});
  catalogue.AddScene(MenuTopLoctionController::kScene, {View<MenuTopLoctionController>()});
  catalogue.AddDeveloperScene(DebugQuestListController::kScene, {View<DebugQuestListController>()});
  catalogue.AddTemplate("Prefabs/Common/EnemyIcon", View<EnemyIconBaseView>());
});

}  // namespace

}  // namespace Lumo
