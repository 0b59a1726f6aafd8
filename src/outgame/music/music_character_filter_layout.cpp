/*
 * Builds the tabbed sort and filter popup used by both the stored and the temporary variant. Chips
 * and check boxes are bound to members in index order, and the handlers find them again through
 * those members. The icon grid is left empty here: Layout only prepares the icon template, from
 * which Init later fills the grid.
 */
#include "base/format.h"
#include "engine/ui/controls.h"
#include "outgame/music/music_character_filter_popups.h"
#include "screen/card/card_parts.h"
#include "screen/widgets.h"

namespace Lumo::Music {

using namespace ui;

Node SortFilterPopupController::Layout() {
  // Kept as a template and not placed in the tree. CreateCharacterIcons builds the icons from it,
  // so Layout must run before Init.
  objCharacter = View<CharacterIconBaseView>();
  const char* sortNames[] = {"入手順", "Lv.順", "No.順"};
  std::vector<Node> sorts;
  for (int i = 0; i < 3; ++i) {
    // The place in objSort becomes the saved sortType, so the order of the names must stay as it
    // is. The tap handler looks the chip up by index when tapped.
    sorts.push_back(Chip(sortNames[i]).Width(200).As(objSort).OnTap(Guard([this, i] { OnClickSort(objSort.at(i)); })));
  }
  // Captures the index and not a reference to the vector's element, because the vector still grows
  // while the chips are made and such a reference could dangle.
  const auto attribute = [this](int index) {
    return Chip(Picture(Art::AttributeOrb(index), 36, 36))
        .Named(Format("Attribute{0}", index))
        .As(attributeFilters)
        .OnToggle(Guard([this, index](bool) { ChangeToggle(attributeFilters.at(index)); }));
  };
  const Node sortPage = Column({Heading("並び替え"), ToggleGroup(Row(std::move(sorts)).Gap(12)), Spacer()}).Gap(12);
  const Node filterPage =
      Column({Heading("キャラクター"), Grid(10, {76, 76}).Gap(8).Align(Anchor::TopLeft).As(gridCharIcon),
              Heading("属性"), Grid(kAttributeToggles, {64, 52}, Repeat(kAttributeToggles, attribute)).Gap(6),
              CheckBox("Lv.MAXの記憶を表示しない").As(toggleNotLvMax).OnToggle(Guard([this](bool) {
                ChangeToggle(toggleNotLvMax);
              })),
              Spacer(),
              Row({CancelButton("リセット").As(resetBtn).OnTap(this, &SortFilterPopupController::ResetFilter),
                   PrimaryButton("OK").As(okBtn).OnTap(this, &SortFilterPopupController::CloseProcess)})
                  .Gap(24)
                  .Align(Anchor::Center)})
          .Gap(8);
  return PopupBody(
      940, 560,
      Column({Tabs({Tab("並び替え").On().As(toggleSort).OnToggle(Guard([this](bool isSort) {
                      // One toggle drives both pages, so the second tab needs no handler. The
                      // lookup goes by name and must match the names given to the pages below.
                      Object()->FindDescendant("SortPage")->SetActive(isSort);
                      Object()->FindDescendant("FilterPage")->SetActive(!isSort);
                    })),
                    Tab("絞り込み")}),
              Stack({Node(sortPage).Named("SortPage"), Node(filterPage).Named("FilterPage").Hidden()}).Grow()})
          .Gap(14));
}

}  // namespace Lumo::Music
