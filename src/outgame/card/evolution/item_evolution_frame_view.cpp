/*
 * Shows awakening materials in two ways: as a framed icon with owned and required counts, and as
 * small stock cells on a sliding panel. The frame turns its two counts into text, a mask and a
 * lack mark. The panel sorts its cells into three grids once, keeps them in a list and from then
 * on only slides up and down. Each small cell fetches its own picture, from the cache if it is
 * there.
 */
#include "outgame/card/evolution/item_evolution_frame_view.h"

#include <cmath>

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "resource/loader/image_loader.h"
#include "screen/format/format_utility.h"
#include "screen/item/item_common_element_view.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/widgets.h"

namespace Lumo {
namespace {

// Zero is excluded first because its logarithm is minus infinity, which can't be cast to int. 999
// gives 2 + 1 = 3 and fails, 1000 gives 3 + 1 = 4 and passes.
bool HasFourDigits(int number) { return number != 0 && static_cast<int>(std::log10(std::abs(number))) + 1 > 3; }

}  // namespace

void ItemEvolutionFrameView::SetUI(const ClassData& data) {
  const Ref<SceneObject> icon =
      ItemIconGenerator::GenerateGeneralIcon(objIconCover, ItemIconData::Of("item", data.iItemMstId, 0));
  // The mask follows the same shortage test as the red count. With a required count of zero it
  // stays off for any stock of zero or more.
  if (const auto element = icon->GetComponent<ItemCommonElementView>())
    element->SetActiveMask(data.iHaveNum < data.iNeedNum);
  SetUICountLavel(data.iHaveNum, data.iNeedNum);
}

// Builds the count text from plain numbers, without touching the view. 5 owned of 10 gives
// "<color=red>5</color>/10", and 10 of 10 gives "10/10".
std::string ItemEvolutionFrameView::CountText(int haveCount, int needCount) {
  using FormatUtility::ToStringNumber;
  if (needCount == 0) return "×" + ToStringNumber(haveCount);
  std::string have = ToStringNumber(haveCount);
  if (haveCount < needCount) have = "<color=red>" + have + "</color>";
  // Two long numbers don't share a line: the break comes before the slash when both have four
  // digits or more. 1500 of 2000 takes two lines, 1500 of 20 stays on one.
  const char* separator = HasFourDigits(haveCount) && HasFourDigits(needCount) ? "\n/" : "/";
  return have + separator + ToStringNumber(needCount);
}

void ItemEvolutionFrameView::SetUICountLavel(int haveCount, int needCount) {
  countText->SetText(CountText(haveCount, needCount));
  // A required count of zero means that only an amount is shown, so nothing can be lacking.
  objLackText->SetActive(needCount != 0 && haveCount < needCount);
}

// Fills the cell from the shared item data and also writes the icon path into that data, so other
// holders of the same object see the path too.
void EvolutionItemSmallPrefab::SetUI(const ClassData& record) {
  data = record.itemData;
  const int count = data->iNum;
  data->strIconPath = CommonConst::GetThumbnailImagePath(data->iItemId);
  textCount->SetText("×" + FormatUtility::ToStringNumber(count));
  // Seven digits and more need the room left of the count.
  if (static_cast<int>(std::log10(count + 1.0)) > 6) {
    const Vec3 at = textCount->Object()->LocalPosition();
    textCount->Object()->SetLocalPosition({35, at.y, at.z});
  }
  // An item the player has none of stays in the list but is darkened.
  SetActiveMask(count == 0);
  ImageLoader& loader = *ImageLoader::Instance();
  const std::string path = data->strIconPath;
  // A cached picture is set at once. With isWatiSpriteLoad the path is only queued, and only if it
  // isn't queued already, so cells sharing a picture add it once. Otherwise the cell loads the
  // picture itself and sets it when it arrives.
  if (loader.IsCached(path)) {
    imageItem->SetSprite(loader.GetLoadedSprite(path));
  } else if (data->isWatiSpriteLoad) {
    if (!seq::Contains(loader.LoadingImagePathList(), path)) loader.AddImagePath(path);
  } else {
    loader.LoadIndividualImage(path, Guard([this](const std::string&, const Shared<Sprite>& sprite) {
                                 if (imageItem) imageItem->SetSprite(sprite);
                               }));
  }
}

// The mask is a tint on the picture, not an object of its own, and white restores the picture's
// normal colours.
void EvolutionItemSmallPrefab::SetActiveMask(bool isActive) {
  imageItem->color = isActive ? colorCover : Color::White();
}

void EvolutionItemPopupView::SetUIEvoItem(const std::vector<EvolutionItemSmallPrefab::ClassData>& list) {
  // Cells from an earlier call are kept as they are, so changed counts in a later list aren't
  // shown. A call with an empty list leaves no cells, and the next call can still fill the panel.
  if (!listItemEvo.empty()) return;
  for (const Ref<SceneObject>& grid : {transGridEvoItem, transGridEvoItemMiddle, transGridEvoItemUnder})
    grid->DestroyChildren();
  // Item 25 goes to the middle grid wherever it stands. The rest are placed by their index in the
  // whole list: 0 to 14 in the first row, 15 and up in the row under it.
  for (size_t i = 0; i < list.size(); ++i) {
    const Ref<SceneObject>& grid = list[i].itemData->iItemId == kTrueEvolutionMaterialItemId ? transGridEvoItemMiddle
                                   : static_cast<int>(i) < kEvolutionItemMaxCountOfRow       ? transGridEvoItem
                                                                                             : transGridEvoItemUnder;
    const auto cell = Instantiate<EvolutionItemSmallPrefab>(objListPrefabEvoItem, grid);
    cell->Object()->SetActive(true);
    cell->SetUI(list[i]);
    listItemEvo.push_back(cell);
  }
}

void EvolutionItemPopupView::LoadImageLoader() {
  for (const Ref<EvolutionItemSmallPrefab>& cell : listItemEvo) {
    if (cell) cell->LoadImageLoader();
  }
}

// exchange flips isUp and returns the old state, so the tween plays forward when the panel was
// down. The arrow shown is the direction of the next slide.
void EvolutionItemPopupView::OnClickSlideButton() {
  const bool wasUp = std::exchange(isUp, !isUp);
  tweenPosition->Play(!wasUp);
  arrowUp->SetActive(!isUp);
  arrowDown->SetActive(isUp);
}

ui::Node ItemEvolutionFrameView::Layout() {
  using namespace ui;
  return Column({Stack({Stack().Size(kIconSize, kIconSize).As(objIconCover),
                        Tag("不足", Hue::Red).At(Anchor::Top, 0, -6).Scale(0.8f).As(objLackText).Hidden()}),
                 Label().FontSize(22).Align(Anchor::Center).As(countText)})
      .Gap(4)
      .Width(kIconSize + 10);
}

ui::Node EvolutionItemSmallPrefab::Layout() {
  using namespace ui;
  return Stack({Image(Art::Well()).Inset(), Image().Size(56, 56).At(Anchor::Top, 0, -4).As(imageItem),
                Small().Align(Anchor::Right).At(Anchor::Bottom, 0, 2).Size(64, 22).As(textCount)})
      .Size(68, 86);
}

// The panel rests at 44 - 180 = -136, which hides the 136 high grids below the edge and leaves
// only the tab in view. Sliding to 0 brings up the whole height.
ui::Node EvolutionItemPopupView::Layout() {
  using namespace ui;
  constexpr float kHeight = 180, kTab = 44;
  // The cell template is only kept here. SetUIEvoItem makes the cells from it and switches each
  // one on, as the template is hidden.
  objListPrefabEvoItem = View<EvolutionItemSmallPrefab>().Hidden();
  const Node tab = Pressable(Row({Icon(Glyph::Up, 22, Palette::Gold).As(arrowUp),
                                  Icon(Glyph::Down, 22, Palette::Gold).As(arrowDown).Hidden(), Small("所持素材")})
                                 .Gap(8)
                                 .Padding(18, 0)
                                 .Height(kTab)
                                 .Background(Art::Tab(true)))
                       .Named("EvolutionItemSlide")
                       .OnTap(this, &EvolutionItemPopupView::OnClickSlideButton);
  const Node grids =
      Panel(Row({Column({Row().Gap(4).As(transGridEvoItem), Row().Gap(4).As(transGridEvoItemUnder)}).Gap(6).Grow(),
                 Row().Gap(4).As(transGridEvoItemMiddle)})
                .Gap(12))
          .Height(kHeight - kTab);
  return Column({Row({tab}).Align(Anchor::Left), grids})
      .Size(1240, kHeight)
      .At(Anchor::Bottom, 0, kTab - kHeight)
      .Do(Moving({0, kTab - kHeight}, {0, 0}, 0.3f, {.manual = true}))
      .As(tweenPosition);
}

}  // namespace Lumo
