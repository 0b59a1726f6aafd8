#include "outgame/card/evolution/item_evolution_frame_view.h"

#include <cmath>

#include "screen/format/format_utility.h"
#include "screen/item/item_common_element_view.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/widgets.h"

namespace Lumo {
namespace {

bool HasFourDigits(int number) { return number != 0 && static_cast<int>(std::log10(std::abs(number))) + 1 > 3; }

}  // namespace

void ItemEvolutionFrameView::SetUI(const ClassData& data) {
  const Ref<SceneObject> icon =
      ItemIconGenerator::GenerateGeneralIcon(objIconCover, ItemIconData::Of("item", data.iItemMstId, 0));
  if (const auto element = icon->GetComponent<ItemCommonElementView>())
    element->SetActiveMask(data.iHaveNum < data.iNeedNum);
  SetUICountLavel(data.iHaveNum, data.iNeedNum);
}

std::string ItemEvolutionFrameView::CountText(int haveCount, int needCount) {
  using FormatUtility::ToStringNumber;
  if (needCount == 0) return "×" + ToStringNumber(haveCount);
  std::string have = ToStringNumber(haveCount);
  if (haveCount < needCount) have = "<color=red>" + have + "</color>";
  const char* separator = HasFourDigits(haveCount) && HasFourDigits(needCount) ? "\n/" : "/";
  return have + separator + ToStringNumber(needCount);
}

void ItemEvolutionFrameView::SetUICountLavel(int haveCount, int needCount) {
  countText->SetText(CountText(haveCount, needCount));
  objLackText->SetActive(needCount != 0 && haveCount < needCount);
}

ui::Node ItemEvolutionFrameView::Layout() {
  using namespace ui;
  return Column({Stack({Stack().Size(kIconSize, kIconSize).As(objIconCover),
                        Tag("不足", Hue::Red).At(Anchor::Top, 0, -6).Scale(0.8f).As(objLackText).Hidden()}),
                 Label().FontSize(22).Align(Anchor::Center).As(countText)})
      .Gap(4)
      .Width(kIconSize + 10);
}

}  // namespace Lumo
