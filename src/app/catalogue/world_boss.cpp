#include "battle/mode/advent_battle_manager.h"
#include "engine/scene/catalogue.h"
#include "outgame/world_boss/treasure_box_controller.h"
#include "outgame/world_boss/world_boss_party_controller.h"
#include "outgame/world_boss/world_boss_result_controller.h"
#include "outgame/world_boss/world_boss_support_select_controller.h"
#include "outgame/world_boss/world_boss_top_controller.h"
#include "presentation/treasure_box/tettsui_gacha_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kWorldBoss([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::WorldBossTop, {ui::View<WorldBossTopController>()});
  catalogue.AddScene(SceneName::WorldBossParty, {ui::View<WorldBossPartyController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::WorldBossSupportSelect, {ui::View<WorldBossSupportSelectBaseController>()},
                     SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::WorldBossResult, {ui::View<WorldBossResultController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene("AdventBattle", {ui::View<AdventBattleManager>().Named("BattleManager")}, SceneReach::ScreensOnly);
  catalogue.BuildAhead("AdventBattle");
  catalogue.AddScene(SceneName::TreasureBox, {ui::View<TreasureBoxController>()}, SceneReach::ScreensOnly);
  catalogue.AddTemplate("Creative/TettsuiGacha", ui::View<TettsuiGachaController>());
});

}  // namespace
}  // namespace Lumo
