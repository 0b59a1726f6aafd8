/*
 * Enters the item list in the catalogue as a scene without a need.
 */
#include "engine/scene/catalogue.h"
#include "outgame/item/item_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kItems([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::ItemList, {ui::View<ItemController>()});
});

}  // namespace
}  // namespace Lumo
