/*
 * Adds the raid's top, party and result screens and its battle to the catalogue. The party screen
 * can take its raid from shared state as well as from a handed record.
 */
#include "battle/mode/raid_battle_manager.h"
#include "data/entity/party/quest_party_singleton.h"
#include "engine/scene/catalogue.h"
#include "outgame/raid/raid_party_controller.h"
#include "outgame/raid/raid_result_controller.h"
#include "outgame/raid/raid_top_controller.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/raid_transition_data.h"

namespace Lumo {
namespace {

const CatalogueSection kRaids([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::RaidTop, {ui::View<RaidTopController>()});
  catalogue.AddScene(SceneName::RaidParty, {ui::View<RaidPartyController>()},
                     SceneNeed{"the raid whose party it is", [](const SceneRecord* handed) {
                                 // Without a handed record the screen still opens while the party
                                 // singleton holds a raid parameter; with neither, the need is not
                                 // met.
                                 return dynamic_cast<const RaidPartyTransitionData*>(handed) ||
                                        QuestPartySingleton::Instance()->raidParameter;
                               }});
  catalogue.AddScene(SceneName::RaidResult, {ui::View<RaidResultController>()}, Needs<RaidResultTransitionData>());
  catalogue.AddScene("RaidBattle", {ui::View<RaidBattleManager>().Named("BattleManager")}, LoadedDirectly());
  catalogue.BuildAhead("RaidBattle");
});

}  // namespace
}  // namespace Lumo
