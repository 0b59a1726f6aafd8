/*
 * Builds the node trees of a card list: the grid with its filter bar, the bar itself, and the
 * popup with its sort page and filter page. As ties a node to a member, and OnToggle and OnTap
 * send its events to a method, so the controllers reach the finished nodes through those members
 * alone. CardGrid joins the two sides: the bar gets the popup, and the popup gets the text of the
 * bar's sort button.
 */
#include "base/format.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "outgame/card/list/sort_filter_popup_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node CardIconMark(std::string text) { return Tag(std::move(text), Hue::Gold).At(Anchor::Center); }

Node CardBaseListController::CardGrid(Node cell, int columns, Vec2 cellSize, Node barEnd) {
  // The cell is not part of the tree returned below: it is kept as the template of the grid's
  // cells, and LoopGrid learns only their size.
  objItemListPrefab = cell;
  // Uses the popup as well as the bar's button and text, so the nodes of both have to exist when
  // it runs.
  const auto wire = [this](CardMultiFilterController& bar) {
    bar.sortFilterPopupController = SortPopup();
    SortPopup()->textSortButton = bar.textSortButton;
    // PopupOpenSort is virtual, so a tap reaches the subclass's override even though the base's
    // method is named here.
    bar.sortButton->onClick.Add(Method(this, &CardBaseListController::PopupOpenSort));
  };
  return Column({
                    Row({View<CardMultiFilterController>()
                             .Grow()
                             .As(cardMultiFilterController)
                             .Set<CardMultiFilterController>(wire),
                         barEnd})
                        .Gap(12),
                    Well(Stack({LoopGrid(columns, cellSize).As(scrolLoop),
                                Message().As(textEmpty).As(objEmptyCardText).Hidden()}))
                        .Grow(),
                    Stack({View<SortFilterPopupController>().As(objPopupInnerSort)}).Hidden(),
                })
      .Gap(8);
}

Node CardMultiFilterController::Layout() {
  using Bar = CardMultiFilterController;
  // The handler's type is left open because the general chip's method takes no argument, while the
  // others take the new state.
  const auto kind = [this](const char* name, Ref<UiToggle>& toggle, auto handler) {
    return Chip(name).As(toggle).OnToggle(this, handler);
  };
  return Row({
                 kind("キャラクター", gearCardToggle, &Bar::OnClickGearCard),
                 kind("魔道具", zederirCardToggle, &Bar::OnClickZederirCard),
                 kind("素材", materialCardToggle, &Bar::OnClickMaterialCard),
                 kind("ボーナス", bonusCardToggle, &Bar::OnClickBonusCard).Hidden(),
                 kind("ルール", ruleCardToggle, &Bar::OnClickRuleCard).Hidden(),
                 kind("条件", generalCardToggle, &Bar::OnClickGeneralCardFilter).Hidden(),
                 Small().Align(Anchor::Right).As(filterCountText).Grow(),
                 Button(Row({Label().FontSize(22).Align(Anchor::Center).As(textSortButton).Grow(),
                             Icon(Glyph::Up, 24).As(imageArrow)})
                            .Gap(6))
                     .Named("Sort")
                     .Size(190, 48)
                     .As(sortButton),
             })
      .Gap(8)
      .Height(52);
}

Node SortFilterPopupController::SortPage() {
  const std::vector<std::string> labels = CardSortTYpe();
  // A label's place in the list is its sort type: the third chip sends 2 to OnClickSort. The
  // handler outlives this call, so it copies the type and does not touch the local labels.
  const auto choice = [&](int type) {
    return Chip(labels[type]).As(objSort).OnToggle(Guard([this, type](bool isOn) {
      // A chip that turns off must not choose its own type, so only the change to on is passed.
      if (isOn) OnClickSort(type);
    }));
  };
  const auto direction = [](Glyph arrow, const char* name) {
    return Row({Icon(arrow, 24), Label(name)}).Gap(8).Align(Anchor::Center);
  };
  return Column({ToggleGroup(Grid(4, {206, 52}, Repeat(static_cast<int>(labels.size()), choice)).Gap(10)), Spacer(),
                 Row({Button(Stack({direction(Glyph::Up, "昇順").As(objSortAscending),
                                    direction(Glyph::Down, "降順").As(objSortDescending)}))
                          .Width(240)
                          .OnTap(this, &SortFilterPopupController::OnClickAscDes),
                      PrimaryButton("OK").OnTap(this, &SortFilterPopupController::OnClickSortOk)})
                     .Gap(24)
                     .Align(Anchor::Center)});
}

Node SortFilterPopupController::FilterPage() {
  // The chips are numbered 0 to 10, the range of filter indexes that IsUseAttributeFilter walks,
  // so the two limits have to change together.
  constexpr int kAttributeFilters = 11;
  const auto attribute = [this](int index) {
    return Chip(Picture(Art::AttributeOrb(index), 36, 36))
        .Named(Format("Attribute{0}", index))
        .As(attributeFilters)
        .OnToggle(this, &SortFilterPopupController::ChangeToggle);
  };
  // The character grid has no children here, unlike the attribute grid: its icons have to be added
  // through gridCharIcon.
  return Column({Heading("キャラクター"), Grid(10, {76, 76}).Gap(8).Align(Anchor::TopLeft).As(gridCharIcon),
                 Heading("属性"), Grid(kAttributeFilters, {72, 52}, Repeat(kAttributeFilters, attribute)).Gap(6),
                 CheckBox("パーティに編成中").As(toggleParty).OnToggle(this, &SortFilterPopupController::ChangeToggle),
                 Spacer(),
                 Row({CancelButton("リセット").OnTap(this, &SortFilterPopupController::ResetFilter),
                      PrimaryButton("OK").OnTap(this, &SortFilterPopupController::OnClickFilterOk)})
                     .Gap(24)
                     .Align(Anchor::Center)})
      .Gap(8);
}

Node SortFilterPopupController::Layout() {
  // One handler on the first tab serves both pages, since its state being off means that the other
  // tab is chosen. The starting state agrees with it: the sort tab is on and the filter page
  // hidden.
  const auto showPage = Guard([this](bool isSort) {
    objSortPage->SetActive(isSort);
    objFilter->SetActive(!isSort);
  });
  return PopupBody(940, 520,
                   Column({Tabs({Tab("並び替え").On().As(toggleSort).OnToggle(showPage), Tab("絞り込み")}),
                           Stack({SortPage().As(objSortPage), FilterPage().As(objFilter).Hidden()}).Grow()})
                       .Gap(14));
}

}  // namespace Lumo
