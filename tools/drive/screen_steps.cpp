// Steps for the shared screen services: what survives a battle, and the loading screen's bar.
#include <cmath>
#include <map>
#include <stdexcept>

#include "base/format.h"
#include "base/seq.h"
#include "data/player/user_inventory_manager.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "kits/media/zip_archive.h"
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
#include "screen/scroll/center_on_child.h"
#include "screen/scroll/list_scroll_view_loop.h"
#include "screen/view_entity.h"
#include "server/frame/game_data.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"
#include "tools/drive/supervisor.h"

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

uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = ~0u;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

// An archive whose members are stored as they are, as the content builder writes them.
std::string StoredZip(const ZipContents& members) {
  std::string body, directory;
  for (const auto& [name, bytes] : members) {
    const uint32_t crc = Crc32(bytes), size = static_cast<uint32_t>(bytes.size());
    const uint32_t offset = static_cast<uint32_t>(body.size());
    const auto header = [&](std::string& out, bool isCentral) {
      Put(out, isCentral ? 0x02014b50 : 0x04034b50, 4);
      if (isCentral) Put(out, 20, 2);
      for (const uint32_t value : {10u, 0u, 0u, 0u, 0x21u}) Put(out, value, 2);
      for (const uint32_t value : {crc, size, size}) Put(out, value, 4);
      Put(out, static_cast<uint32_t>(name.size()), 2);
      Put(out, 0, 2);
      if (isCentral) {
        for (int field = 0; field < 3; ++field) Put(out, 0, 2);
        Put(out, 0, 4);
        Put(out, offset, 4);
      }
      out += name;
    };
    header(body, false);
    body += bytes;
    header(directory, true);
  }
  std::string end;
  Put(end, 0x06054b50, 4);
  Put(end, 0, 4);
  Put(end, static_cast<uint32_t>(members.size()), 2);
  Put(end, static_cast<uint32_t>(members.size()), 2);
  Put(end, static_cast<uint32_t>(directory.size()), 4);
  Put(end, static_cast<uint32_t>(body.size()), 4);
  Put(end, 0, 2);
  return body + directory + end;
}

// server grow file PATH BYTES: the served archive gets a member of padding, so that it is that long and new.
void GrowFile(Supervisor& supervisor, Arguments& arguments) {
  const std::string path = arguments.Word();
  const int64_t wanted = arguments.Integer();
  supervisor.Server().EditData([&](Server::GameData& data) {
    const std::optional<std::string> file = data.ServedFile(path);
    if (!file) throw Failure("The server has no file " + path);
    ZipContents members = Unzip(*file);
    members["padding"] = "";
    const int64_t bare = static_cast<int64_t>(StoredZip(members).size());
    if (wanted < bare) throw Failure(Format("The file cannot be shorter than {0} bytes", bare));
    members["padding"].assign(wanted - bare, '\0');
    data.ReplaceFile(path, StoredZip(members));
  });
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

// expect list views N FIRST LAST: the recycling list on screen has N views, which show the items FIRST to LAST in
// order.
void ExpectListViews(Client&, Arguments& arguments) {
  const int views = arguments.Integer(), first = arguments.Integer(), last = arguments.Integer();
  const auto lists = Scenes::FindComponents<ListScrollViewLoop>();
  if (lists.size() != 1) throw Failure(Format("There are {0} recycling lists", lists.size()));
  const std::vector<Ref<SceneObject>> objects = lists.front()->GetObjList();
  if (static_cast<int>(objects.size()) != views) throw Failure(Format("The list has {0} views", objects.size()));
  std::string shown;
  for (const Ref<SceneObject>& object : objects) shown += object->GetComponentInChildren<UiText>()->Text() + " ";
  std::string wanted;
  for (int item = first; item <= last; ++item) wanted += Format("{0} ", item);
  if (shown != wanted) throw Failure("The views show " + shown);
}

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
  while (object && object != &ancestor) object = object->Parent().Get();
  return object != nullptr;
}

// Whether any piece of `page` is drawn on the screen, after the clipping of the views it lies in.
bool ShowsOnScreen(const SceneObject& page) {
  return seq::Any(CollectDrawList(), [&](const DrawItem& item) {
    if (!item.graphic || !IsWithin(item.object, page)) return false;
    return HasArea(Overlap(Overlap(item.PixelBounds(item.rect), item.clip), item.projection.pixels));
  });
}

// expect carousel page N [alone]: the carousel on screen has come to rest with page N (from 1) in its middle; with
// `alone`, no piece of another page shows beside it.
void ExpectCarouselPage(Client&, Arguments& arguments) {
  const int page = arguments.Integer();
  const bool alone = arguments.Take("alone");
  const Ref<CenterOnChild> carousel = Scenes::FindComponent<CenterOnChild>();
  if (!carousel) throw Failure("There is no carousel");
  if (carousel->GetIsCentering()) throw Failure("The carousel is still moving");
  if (carousel->GetCenterNo() + 1 != page)
    throw Failure(Format("The carousel is on page {0}", carousel->GetCenterNo() + 1));
  const float off = carousel->GetCenterObj()->WorldRect().Center().x - carousel->Object()->WorldRect().Center().x;
  if (std::abs(off) > 0.5f) throw Failure(Format("The page is {0} off the middle", off));
  if (!alone) return;
  for (const Ref<SceneObject>& other : carousel->GetCenterObj()->Parent()->Children()) {
    if (other != carousel->GetCenterObj() && ShowsOnScreen(*other))
      throw Failure(Format("Page {0} shows beside page {1}", other->SiblingIndex() + 1, page));
  }
}

// expect fill NAME VALUE: the picture called NAME is filled that far, to within a thousandth.
void ExpectFill(Client&, Arguments& arguments) {
  const std::string name = arguments.Word();
  const float wanted = arguments.Number();
  const Ref<SceneObject> object = Scenes::FindObject(name);
  const Ref<UiImage> image = object ? object->GetComponent<UiImage>() : nullptr;
  if (!image) throw Failure("There is no picture " + name);
  if (std::abs(image->fillAmount - wanted) > 0.001f)
    throw Failure(Format("{0} is filled to {1}", name, image->fillAmount));
}

// expect texts N TEXT: exactly N of the visible texts read TEXT, such as one badge among several tabs.
void ExpectTexts(Client&, Arguments& arguments) {
  const int wanted = arguments.Integer();
  const std::string text = arguments.Rest();
  const int shown = seq::Count(Sight().Texts(), [&](const std::string& each) { return each == text; });
  if (shown != wanted) throw Failure(Format("{0} texts read \"{1}\"", shown, text));
}

const Step<Client> kSteps[] = {{"expect one of each service", ExpectOneOfEachService},
                               {"watch loading bar", WatchLoadingBar},
                               {"expect scene record", ExpectSceneRecord},
                               {"break screen", BreakScreen},
                               {"expect list views", ExpectListViews},
                               {"expect carousel page", ExpectCarouselPage},
                               {"expect fill", ExpectFill},
                               {"expect texts", ExpectTexts}};
const Step<Supervisor> kServerSteps[] = {{"server grow file", GrowFile}};

}  // namespace
}  // namespace Lumo::Drive
