/*
 * Enters the gacha's top screen and its card selection in the catalogue, neither of them with a
 * need.
 */
#include "engine/scene/catalogue.h"
#include "outgame/gacha/gacha_card_select_controller.h"
#include "outgame/gacha/gacha_controller.h"

namespace Lumo {
namespace {

const CatalogueSection kGacha([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::GachaTop, {ui::View<GachaController>()});
  catalogue.AddScene(SceneName::GachaCardSelect, {ui::View<GachaCardSelectController>()});
});

}  // namespace
}  // namespace Lumo
