// Steps for the shared screen services: what survives a battle, and the loading screen's bar.
#include <map>
#include <stdexcept>

#include "base/format.h"
#include "data/player/user_inventory_manager.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "resource/loader/image_loader.h"
#include "screen/header/header_footer_controller.h"
#include "screen/loading/loading_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/view_entity.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"

namespace Lumo::Drive {
namespace {

template <class T>
void ExpectOne(const char* name) {
  const size_t count = Scenes::FindComponents<T>().size();
  if (count != 1) throw Failure(Format("There are {0} of {1}", count, name));
}

// expect one of each service [and header]: each service that every screen uses exists once, whatever was loaded past
// the scene loader.
void ExpectOneOfEachService(Client&, Arguments& arguments) {
  ExpectOne<SceneLoader>("SceneLoader");
  ExpectOne<BackButtonManager>("BackButtonManager");
  ExpectOne<PopupManager>("PopupManager");
  ExpectOne<FilterManager>("FilterManager");
  ExpectOne<AlertMessageManager>("AlertMessageManager");
  ExpectOne<ImageLoader>("ImageLoader");
  ExpectOne<UserInventoryManager>("UserInventoryManager");
  ExpectOne<CommonController>("CommonController");
  ExpectOne<ViewEntity>("ViewEntity");
  if (arguments.Take("and header")) ExpectOne<HeaderFooterController>("HeaderFooterController");
}

// watch loading bar [until TEXT]: runs frames until the loading screen's bar is full, or TEXT shows, failing when the
// bar ever moves back, also across two watches of one screen.
void WatchLoadingBar(Client& client, Arguments& arguments) {
  static Ref<LoadingView> watched;
  static float last = 0;
  const std::string text = arguments.Take("until") ? arguments.Rest() : "";
  client.RunUntil(
      [&] {
        const Ref<LoadingView> view = Scenes::FindComponent<LoadingView>();
        if (!view) throw Failure("The loading screen ended");
        if (view != watched) last = 0;
        watched = view;
        const float value = view->Object()->GetComponentInChildren<UiSlider>()->Value();
        if (value < last) throw Failure(Format("The bar fell from {0} to {1}", last, value));
        last = value;
        return value == 1 || (!text.empty() && Sight().ShowsText(text));
      },
      "The bar did not fill");
}

// expect scene record none|new NAME|NAME: the current screen was entered with no record; with one seen on no screen
// before, now called NAME; or with the very record called NAME.
void ExpectSceneRecord(Client&, Arguments& arguments) {
  static std::map<std::string, Shared<BaseInitialData>> named;
  const Shared<BaseInitialData> record = SceneLoader::Instance()->GetCurrentSceneParam();
  if (arguments.Take("none")) {
    if (record) throw Failure("The screen was entered with a record");
    return;
  }
  const bool isNew = arguments.Take("new");
  const std::string name = arguments.Rest();
  if (!record) throw Failure("The screen was entered with no record");
  if (isNew) {
    for (const auto& [other, seen] : named)
      if (seen == record) throw Failure("The screen was entered with the record " + other);
    named[name] = record;
  } else if (!named.contains(name) || named[name] != record) {
    throw Failure("The screen was entered with a record other than " + name);
  }
}

// A screen whose set-up throws, and that puts the scene it stands in for back first.
class BrokenScreen : public BaseController {
 public:
  static inline std::string replaced;
  static inline std::vector<ui::Node> roots;
  static inline SceneReach reach = SceneReach::Links;

  ui::Node Layout() { return Page(ui::Stack()); }
  void Initialize(const Shared<BaseInitialData>&) override {
    Catalogue::Get().AddScene(replaced, roots, reach);
    throw std::runtime_error("The screen " + replaced + " is broken");
  }
};

// break screen NAME: the next entry to that screen throws as it is set up; later entries are sound.
void BreakScreen(Client&, Arguments& arguments) {
  BrokenScreen::replaced = arguments.Rest();
  BrokenScreen::roots = Catalogue::Get().SceneRoots(BrokenScreen::replaced);
  BrokenScreen::reach =
      Catalogue::Get().OpensFromLinks(BrokenScreen::replaced) ? SceneReach::Links : SceneReach::ScreensOnly;
  Catalogue::Get().AddScene(BrokenScreen::replaced, {ui::View<BrokenScreen>()});
}

const Step<Client> kSteps[] = {
    {"expect one of each service", "[and header]: each shared service exists once", ExpectOneOfEachService},
    {"watch loading bar", "[until TEXT]: the loading bar fills without falling back", WatchLoadingBar},
    {"expect scene record", "none|new NAME|NAME: the record the current screen was handed", ExpectSceneRecord},
    {"break screen", "NAME: the next entry to that screen throws as it is set up", BreakScreen}};

}  // namespace
}  // namespace Lumo::Drive
