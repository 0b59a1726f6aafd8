/*
 * Adds the shop's top screen and its list to the catalogue; neither states a need for a handed
 * record.
 */
#include "engine/scene/catalogue.h"
#include "outgame/shop/shop_controller.h"
#include "outgame/shop/shop_list_controller.h"

namespace Lumo {
namespace {

const CatalogueSection kShop([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::ShopTop, {ui::View<ShopController>()});
  catalogue.AddScene(SceneName::ShopList, {ui::View<ShopListController>()});
});

}  // namespace
}  // namespace Lumo
