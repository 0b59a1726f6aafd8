// The shared scene, the header, the loading screen, and the templates that all screens use.
#include "data/player/user_inventory_manager.h"
#include "engine/scene/catalogue.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "screen/card/card_icon_base_big_view.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_common_element_view.h"
#include "screen/loading/loading_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/fade.h"
#include "screen/overlay/filter_manager.h"
#include "screen/overlay/touch_effect_view.h"
#include "screen/popup/popup_layer.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/view_entity.h"
#include "screen/widget/tooltip_manager.h"
#include "theme/theme.h"

namespace Lumo {
namespace {

using namespace ui;

// Battles replace every scene, the shared one included, and still use these. So the first shared scene makes them on an
// object that stays, and later ones find them there.
class SharedServices : public Component {
 protected:
  // Runs for each shared scene that is created, so it has to cope with the services being there
  // already.
  void OnCreate() override {
    // SceneLoader stands for the whole set, since all of the services are made together below.
    // Without this return, the second shared scene would make every service again beside the first
    // set.
    if (SceneLoader::HasInstance()) return;
    // The services are children of one object named "Services", and keeping that object keeps them
    // all. A service that battles need belongs in this list. The two bare stacks hold no view and
    // only provide a named layer, with popups and toasts each at their own draw order.
    Instantiate(Stack({
                          View<UserInventoryManager>(),
                          View<SceneLoader>(),
                          View<BackButtonManager>(),
                          View<Fade>(),
                          View<PopupManager>(),
                          View<TutorialViewManager>(),
                          View<FilterManager>(),
                          View<AlertMessageManager>(),
                          Stack().Named(PopupLayer::kName).OnScreen(DrawOrder::kPopup),
                          Stack().Named(TooltipManager::CONTAINER_CANVAS_OBJECT).OnScreen(DrawOrder::kToast),
                          View<TouchEffectView>().Named("TouchEffect"),
                      })
                    .Named("Services"))
        ->KeepAcrossScenes();
  }
};

const CatalogueSection kCommon([](Catalogue& catalogue) {
  // SharedServices sits in this scene, so creating the scene is what brings the services into
  // being. Code that uses them can run only after the shared scene has been created once.
  catalogue.AddScene(SceneName::Common,
                     {View<CommonController>(), View<ViewEntity>(), View<CardBigEntity>(), View<SharedServices>()},
                     LoadedDirectly());
  catalogue.AddScene(SceneLoader::kHeaderScene, {View<HeaderFooterController>().Named("Header")}, LoadedDirectly());
  // Loading and DummyLoading are two names for the same controller, so a change to
  // LoadingController shows in both.
  catalogue.AddScene(SceneName::Loading, {View<LoadingController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene("DummyLoading", {View<LoadingController>()}, SceneReach::ScreensOnly);

  catalogue.AddTemplate("Prefabs/Common/ItemIcon", View<ItemCommonElementView>());
  catalogue.AddTemplate("Prefabs/Common/MusicIcon", View<MusicIconView>());
  catalogue.AddTemplate(TooltipManager::SHORT_MESSAGE_PREFAB_PATH, View<ShortMessageView>());
});

}  // namespace

}  // namespace Lumo
