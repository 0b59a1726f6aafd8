/*
 * Adds the world boss screens, the boss battle and the treasure box with its gacha to the
 * catalogue. The support choice, the result and the treasure box need a handed record, while the
 * party screen can also fall back on shared state.
 */
#include "battle/mode/advent_battle_manager.h"
#include "data/entity/party/quest_party_singleton.h"
#include "engine/scene/catalogue.h"
#include "outgame/world_boss/treasure_box_controller.h"
#include "outgame/world_boss/world_boss_party_controller.h"
#include "outgame/world_boss/world_boss_result_controller.h"
#include "outgame/world_boss/world_boss_support_select_controller.h"
#include "outgame/world_boss/world_boss_top_controller.h"
#include "presentation/treasure_box/tettsui_gacha_controller.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {
namespace {

const CatalogueSection kWorldBoss([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::WorldBossTop, {ui::View<WorldBossTopController>()});
  catalogue.AddScene(SceneName::WorldBossParty, {ui::View<WorldBossPartyController>()},
                     SceneNeed{"the boss whose party it is", [](const SceneRecord* handed) {
                                 // Coming back without a record is allowed as long as the party
                                 // singleton still holds a world boss parameter; if it holds none
                                 // either, the need is not met.
                                 return dynamic_cast<const WorldBossPartyTransitionData*>(handed) ||
                                        QuestPartySingleton::Instance()->worldBossParameter;
                               }});
  catalogue.AddScene(SceneName::WorldBossSupportSelect, {ui::View<WorldBossSupportSelectBaseController>()},
                     Needs<WorldBossSelectInitData>());
  catalogue.AddScene(SceneName::WorldBossResult, {ui::View<WorldBossResultController>()},
                     Needs<WorldBossResultTransitionData>());
  // The manager's object is named BattleManager, as in the quest and raid battles, and the scene
  // name must be the same in both calls.
  catalogue.AddScene("AdventBattle", {ui::View<AdventBattleManager>().Named("BattleManager")}, LoadedDirectly());
  catalogue.BuildAhead("AdventBattle");
  catalogue.AddScene(SceneName::TreasureBox, {ui::View<TreasureBoxController>()}, Needs<TreasureBoxTransitionData>());
  catalogue.AddTemplate("Creative/TettsuiGacha", ui::View<TettsuiGachaController>());
});

}  // namespace
}  // namespace Lumo
