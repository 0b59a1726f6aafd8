/*
 * Enters the mission screen in the catalogue as a scene without a need.
 */
#include "engine/scene/catalogue.h"
#include "outgame/mission/mission_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kMissions([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::MissionTop, {ui::View<MissionController>()});
});

}  // namespace
}  // namespace Lumo
