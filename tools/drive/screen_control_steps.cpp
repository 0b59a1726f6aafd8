// Steps that check the shared controls on screen: a recycling list's views, a carousel's page, a picture's fill and
// how many texts read alike.
#include <cmath>

#include "base/format.h"
#include "base/seq.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "screen/scroll/center_on_child.h"
#include "screen/scroll/list_scroll_view_loop.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"

namespace Lumo::Drive {
namespace {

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

const Step<Client> kSteps[] = {
    {"expect list views", "N FIRST LAST: the recycling list's N views show the items FIRST to LAST", ExpectListViews},
    {"expect carousel page", "N [alone]: the carousel rests on page N; with `alone`, no other page shows",
     ExpectCarouselPage},
    {"expect fill", "NAME VALUE: the gauge called NAME is filled that far", ExpectFill},
    {"expect texts", "N TEXT: exactly N visible texts read TEXT", ExpectTexts}};

}  // namespace
}  // namespace Lumo::Drive
