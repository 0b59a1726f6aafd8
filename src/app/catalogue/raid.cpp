#include "battle/mode/raid_battle_manager.h"
#include "engine/scene/catalogue.h"
#include "outgame/raid/raid_party_controller.h"
#include "outgame/raid/raid_result_controller.h"
#include "outgame/raid/raid_top_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kRaids([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::RaidTop, {ui::View<RaidTopController>()});
  catalogue.AddScene(SceneName::RaidParty, {ui::View<RaidPartyController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::RaidResult, {ui::View<RaidResultController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene("RaidBattle", {ui::View<RaidBattleManager>().Named("BattleManager")}, SceneReach::ScreensOnly);
  catalogue.BuildAhead("RaidBattle");
});

}  // namespace
}  // namespace Lumo
