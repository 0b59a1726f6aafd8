/*
 * Builds the widget trees of the item screen and ties their nodes to the fields that other methods
 * fill later. The page holds the list view and the confirmation popup, and the view puts five tabs
 * over one list of rows and three material grids. Taps and toggles are wired to their handlers
 * here, and parts that depend on data start hidden until a SetUI or ShowGrid call shows them.
 */
#include "outgame/item/item_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr float kRowIconScale = 0.8f;
// The row's height follows the scaled icon: a full size of 100 would give 80 here and a row of 100
// with the added 20.
constexpr float kRowIcon = kIconSize * kRowIconScale;

Node IconHolder(Ref<SceneObject>& holder, float scale) {
  return Stack({IconSlot().Scale(scale).As(holder)}).Size(kIconSize * scale, kIconSize * scale);
}

// Hidden at first, since ShowGrid switches the scroll area on when its tab is chosen.
Node MaterialGrid(Ref<SceneObject>& grid) {
  return Scroll(Grid(9, {kIconSize, kIconSize}).Gap(10).Padding(10).Align(Anchor::TopLeft).As(grid)).Hidden();
}

}  // namespace

Node ItemListEle::Layout() {
  const Node limit = Row({Icon(Glyph::Clock, 20, Palette::Gold), Small().As(textLimit)}).Gap(4).As(objLimit).Hidden();
  return Cell(Row({IconHolder(transCover, kRowIconScale),
                   Column({Row({Label().Bold().As(textName), limit}).Gap(14), Hint().As(textComment).Grow()})
                       .Align(Anchor::Left)
                       .Grow(),
                   Column({Small().Align(Anchor::Right).As(textCount), SmallButton("使用", Hue::Gold)
                                                                           .Named("Use")
                                                                           .Width(140)
                                                                           .As(useButtonImage)
                                                                           .As(objUseButton)
                                                                           .OnTap(this, &ItemListEle::OnClickUse)})
                       .Gap(6)
                       .Width(170)})
                  .Gap(14))
      .Height(kRowIcon + 20);
}

Node ItemEle::Layout() { return IconHolder(objCover, 1); }

Node ItemUseItemConfirmPopup::Layout() {
  // Builds one line with a name and two numbers, so the count and the effect look alike and each
  // can be hidden as a whole.
  const auto change = [](Node name, Ref<UiText>& before, Ref<UiText>& after) {
    return Stat(std::move(name), BeforeAfter(Number().As(before), Number().As(after)));
  };
  return PopupBody(720, 0,
                   Column({Row({IconHolder(objIconCover, 0.8f), Paragraph().As(textMessage).Grow()}).Gap(16),
                           change(Caption().As(textItemName), textBeforeNum, textAfterNum).As(objNum),
                           change(Caption().As(textEffectType), textBeforeEffect, textAfterEffect).As(objEffect)})
                       .Gap(10),
                   {CloseButton("キャンセル"),
                    Closing(PrimaryButton("OK").Named("OK").OnTap(this, &ItemUseItemConfirmPopup::OnClickOk))});
}

Node ItemListView::Layout() {
  // Each call binds its toggle to toggleTab, so the order of the calls below fixes the tab index.
  // Only switching on is handled; a tab that goes off must not build a list too.
  const auto tab = [this](const char* name) {
    return Tab(name).As(toggleTab).OnToggle(Guard([this](bool isOn) {
      if (isOn) ChangeTab();
    }));
  };
  return Column({Tabs({tab("通常アイテム"), tab("覚醒素材"), tab("チケット"), tab("上限解放素材"), tab("超覚醒素材")}),
                 Well(Stack({Scroll(Column().Gap(8).Padding(8).As(transGridItem)), MaterialGrid(transGridEvoItem),
                             MaterialGrid(transGridRareBreakItem), MaterialGrid(transGridSuperEvolutionItem),
                             Message("所持しているアイテムはありません。").As(objNoneItem).Hidden()}))
                     .Grow()})
      .Gap(10);
}

Node ItemController::Layout() {
  headeName = "アイテム";
  UseBackground("bg_room");
  return Page(FromRight(View<ItemListView>().As(view).Set<ItemListView>(
                  [this](ItemListView& shown) { shown.controller = this; })),
              {View<ItemUseItemConfirmPopup>().Named("UseItemConfirm").As(objPopupUseItemConfirm)})
      .Then(Guard([this] {
        // The view and the popup refer to each other, so the links are set once both exist.
        view->popupUseItemConfirm = objPopupUseItemConfirm;
        objPopupUseItemConfirm->view = view;
      }));
}

}  // namespace Lumo
