/*
 * Enters the menu and the screens for help, options, information and device change in the
 * catalogue. Each scene has one controller and takes the default reach, with no record required.
 */
#include "engine/scene/catalogue.h"
#include "outgame/menu/device_change_controllers.h"
#include "outgame/menu/faq_top_controller.h"
#include "outgame/menu/information_controller.h"
#include "outgame/menu/menu_list_controller.h"
#include "outgame/menu/menu_sub_menus.h"
#include "outgame/menu/option_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

using ui::View;

const CatalogueSection kMenus([](Catalogue& catalogue) {
  // The menu is four scenes, the top and its three sub-menus, each with a controller class of its
  // own, so a change to one page does not by itself reach the others.
  catalogue.AddScene(SceneName::MenuTop, {View<MenuListController>()});
  catalogue.AddScene(SceneName::MenuTopRemain, {View<MenuListRemainController>()});
  catalogue.AddScene(SceneName::MenuTopPurchase, {View<MenuListPurchaseController>()});
  catalogue.AddScene(SceneName::MenuTopOther, {View<MenuListOtherController>()});
  catalogue.AddScene(SceneName::FAQTop, {View<FAQTopController>()});
  catalogue.AddScene(SceneName::Option, {View<OptionController>()});
  catalogue.AddScene(SceneName::InformationTop, {View<Menu::Common::InformationController>()});
  catalogue.AddScene(SceneName::ChangeDeviceTop, {View<DeviceChangeTopController>()});
  catalogue.AddScene(SceneName::ChangeDeviceCode, {View<DeviceChangeCodeController>()});
});

}  // namespace
}  // namespace Lumo
