/*
 * Adds the present screen to the catalogue under its scene name, with no handed record asked for.
 */
#include "engine/scene/catalogue.h"
#include "outgame/present/present_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kPresents([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::PresentTop, {ui::View<PresentController>()});
});

}  // namespace
}  // namespace Lumo
