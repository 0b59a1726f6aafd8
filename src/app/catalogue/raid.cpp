#include "engine/scene/catalogue.h"
#include "outgame/raid/raid_party_controller.h"
#include "outgame/raid/raid_top_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kRaids([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::RaidTop, {ui::View<RaidTopController>()});
  catalogue.AddScene(SceneName::RaidParty, {ui::View<RaidPartyController>()});
});

}  // namespace
}  // namespace Lumo
