// The developers' own scenes and templates. The catalogue keeps them closed unless the developer switch is on.
#include "battle/debug/debug_items.h"
#include "battle/debug/debug_unit_state_tools.h"
#include "engine/scene/catalogue.h"
#include "outgame/card/debug/debug_card_all_data_controller.h"
#include "outgame/item/debug/debug_item_list_controller.h"
#include "outgame/music/debug/debug_music_box_controller.h"
#include "presentation/creative/pvp_start_movie_starter.h"

namespace Lumo {
namespace {

using ui::View;

// Everything here goes through the developer calls of the catalogue. An entry made with plain
// AddScene or AddTemplate would not fall under the developer switch.
const CatalogueSection kDeveloper([](Catalogue& catalogue) {
  // Each scene's name is a constant of its controller, so the name used here cannot drift from the
  // one the controller declares.
  catalogue.AddDeveloperScene(DebugCardAllDataGenerateController::kScene, {View<DebugCardAllDataGenerateController>()});
  catalogue.AddDeveloperScene(DebugItemListController::kScene, {View<DebugItemListController>()});
  catalogue.AddDeveloperScene(DebugMusicBoxController::kScene, {View<DebugMusicBoxController>()});
  // The only scene here that passes a reach; the three above take the default.
  catalogue.AddDeveloperScene(PvPStartMovieStarter::kScene, {View<PvPStartMovieStarter>()}, SceneReach::ScreensOnly);
  // Shortens the list below and ties each entry in it to AddDeveloperTemplate. The catalogue is
  // captured by reference, which holds because the helper is used only while this function runs.
  const auto item = [&catalogue](const char* path, ui::Node node) { catalogue.AddDeveloperTemplate(path, node); };
  // The paths are plain text that the compiler cannot check against the code that asks for them,
  // so a path has to be changed in both places.
  item("Prefabs/Battle/Debug/UnitInfoItem", View<DebugUnitInfoItemController>());
  item("Prefabs/Battle/Debug/AllyInfoItem", View<DebugAllyInfoItemController>());
  item("Prefabs/Battle/Debug/EnemyInfoItem", View<DebugEnemyInfoItemController>());
  item("Prefabs/Battle/Debug/SkillDataItem", View<DebugSkillDataItemController>());
  item("Prefabs/Battle/Debug/ConditionalSkillDataItem", View<DebugConditionalSkillDataItemController>());
  item("Prefabs/Battle/Debug/ExAttackDataItem", View<DebugExAttackDataItemController>());
  item("Prefabs/Battle/Debug/DamageTakenItem", View<DebugDamageTakenItemController>());
  item("Prefabs/Battle/Debug/DamageAddedItem", View<DebugDamageAddedItemController>());
  item("Prefabs/Battle/Debug/UnitStateItem", View<DebugUnitStateItemController>());
  // This class and the next lack the "Item" that ends their paths, so a path cannot be derived
  // from the class name.
  item("Prefabs/Battle/Debug/AddUnitStateItem", View<DebugAddUnitStateController>());
  item("Prefabs/Battle/Debug/AddTargetNumUnitStateItem", View<DebugAddTargetNumUnitStateController>());
  item("Prefabs/Battle/Debug/LogItem", View<DebugLogItemController>());
  item("Prefabs/Battle/Debug/OptionItem", View<DebugOptionItemController>());
  item("Prefabs/Battle/Debug/AddStateAllItem", View<DebugAddStateAllItemController>());
  item("Prefabs/Battle/Debug/RemoveMusicEffectItem", View<DebugRemoveMusicEffectItemController>());
  item("Prefabs/Battle/Debug/RemoveSpecialAbilityItem", View<DebugRemoveSpecialAbilityItemController>());
});

}  // namespace
}  // namespace Lumo
