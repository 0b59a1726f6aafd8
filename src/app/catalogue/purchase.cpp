/*
 * Adds the purchase history screen to the catalogue, with no need for a handed record.
 */
#include "engine/scene/catalogue.h"
#include "platform/purchase/purchase_history.h"

namespace Lumo {
namespace {

const CatalogueSection kPurchase([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::PurchaseHistory, {ui::View<PurchaseHistoryController>()});
});

}  // namespace
}  // namespace Lumo
