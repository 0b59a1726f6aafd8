/*
 * Adds the player's info, icon and symbol screens to the catalogue. None of them states a need, so
 * each is entered without a particular record being handed over.
 */
#include "engine/scene/catalogue.h"
#include "outgame/profile/user_icon_controller.h"
#include "outgame/profile/user_info_controller.h"
#include "outgame/profile/user_symbol_controller.h"

namespace Lumo {
namespace {

const CatalogueSection kProfile([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::UserInfo, {ui::View<UserInfoController>()});
  catalogue.AddScene(SceneName::UserIcon, {ui::View<UserIconController>()});
  catalogue.AddScene(SceneName::UserSymbol, {ui::View<UserSymbolController>()});
});

}  // namespace
}  // namespace Lumo
