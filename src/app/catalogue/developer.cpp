// The developers' own scenes and templates. The catalogue keeps them closed unless the developer switch is on.
#include "battle/debug/debug_items.h"
#include "battle/debug/debug_unit_state_tools.h"
#include "engine/scene/catalogue.h"
#include "outgame/card/debug/debug_card_all_data_controller.h"
#include "outgame/item/debug/debug_item_list_controller.h"
#include "outgame/music/debug/debug_music_box_controller.h"

namespace Lumo {
namespace {

using ui::View;

const CatalogueSection kDeveloper([](Catalogue& catalogue) {
  catalogue.AddDeveloperScene(DebugCardAllDataGenerateController::kScene, {View<DebugCardAllDataGenerateController>()});
  catalogue.AddDeveloperScene(DebugItemListController::kScene, {View<DebugItemListController>()});
  catalogue.AddDeveloperScene(DebugMusicBoxController::kScene, {View<DebugMusicBoxController>()});
  const auto item = [&catalogue](const char* name, ui::Node node) {
    catalogue.AddDeveloperTemplate(std::string("Prefabs/Battle/Debug/") + name, std::move(node));
  };
  item("UnitInfoItem", View<DebugUnitInfoItemController>());
  item("AllyInfoItem", View<DebugAllyInfoItemController>());
  item("EnemyInfoItem", View<DebugEnemyInfoItemController>());
  item("SkillDataItem", View<DebugSkillDataItemController>());
  item("ConditionalSkillDataItem", View<DebugConditionalSkillDataItemController>());
  item("ExAttackDataItem", View<DebugExAttackDataItemController>());
  item("DamageTakenItem", View<DebugDamageTakenItemController>());
  item("DamageAddedItem", View<DebugDamageAddedItemController>());
  item("UnitStateItem", View<DebugUnitStateItemController>());
  item("AddUnitStateItem", View<DebugAddUnitStateController>());
  item("AddTargetNumUnitStateItem", View<DebugAddTargetNumUnitStateController>());
  item("LogItem", View<DebugLogItemController>());
  item("OptionItem", View<DebugOptionItemController>());
  item("AddStateAllItem", View<DebugAddStateAllItemController>());
  item("RemoveMusicEffectItem", View<DebugRemoveMusicEffectItemController>());
  item("RemoveSpecialAbilityItem", View<DebugRemoveSpecialAbilityItemController>());
});

}  // namespace
}  // namespace Lumo
