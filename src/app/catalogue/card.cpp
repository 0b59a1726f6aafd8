#include "engine/scene/catalogue.h"
#include "outgame/card/card_icon_base_big_view.h"

namespace Lumo {
namespace {

const CatalogueSection kCards([](Catalogue& catalogue) {
  catalogue.AddTemplate("Prefabs/Common/CardIcon", ui::View<CardIconBaseView>());
  catalogue.AddTemplate("Prefabs/Common/CardBig", ui::View<CardIconBaseBigView>());
});

}  // namespace
}  // namespace Lumo
