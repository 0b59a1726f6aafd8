/*
 * Builds the widget trees for the limit break's two card lists, for the cells and counters inside
 * them, and for the page that holds both. Each As call binds a widget to a member through which it
 * can later be shown, hidden or filled. The page also hands both lists to
 * CardLimitBreakListMainController, so the lists, their count views and the scene controllers can
 * reach one another.
 */
#include "outgame/card/limit_break/card_limit_break_list.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr Vec2 kCell{kIconSize + 2, kIconSize + 6};

Node CountOfCards(Ref<UiText>& text) { return Stat("所持数", Number().As(text)).Size(230, 48); }

}  // namespace

// Both tags sit at the same anchor and offset, so only one should be visible at a time. They and
// the base mark start hidden, and a fresh cell claims nothing until its card is known.
Node CardLimitBreakBaseListPrefab::Layout() {
  return Stack({LongTappable(Stack().As(transCover)).As(longtap),
                Tag("可能", Hue::Gold)
                    .At(Anchor::Top, -16, -2)
                    .Scale(0.7f)
                    .Named("CanLimitBreak")
                    .As(objArrowLimitBreak)
                    .Hidden(),
                Tag("不可", Hue::Violet).At(Anchor::Top, -16, -2).Scale(0.7f).As(objArrowNoLimitBreak).Hidden(),
                CardIconMark("ベース").As(graphicBase).Hidden()});
}

Node CardLimitBreakMaterialListPrefab::Layout() {
  return Stack({LongTappable(Stack().As(transCover)).As(longtap), CardIconMark("ベース").As(canvasGroupBase).Hidden(),
                CardIconMark("選択中").As(canvasGroupMaterial).Hidden()});
}

Node CardLimitBreakBaseView::Layout() { return CountOfCards(textNum); }

Node CardLimitBreakMaterialView::Layout() {
  // The notes hold the words only: the list's own empty message shows the one chosen, in the middle of the list.
  return Stack(
      {CountOfCards(textNum),
       Stack({Hint("素材にできるキャラクターがいません。").As(objEmptyCharacter).As(textEmptyCharacter).Hidden(),
              Hint("素材にできる魔道具がありません。").As(objEmptyMagicItem).As(textEmptyMagicItem).Hidden()})
           .Hidden()});
}

Node CardLimitBreakBaseListController::Layout() {
  // The count view gets a pointer back to this list through Set, since the layout creates the view
  // itself and no constructor could pass it.
  return CardGrid(View<CardLimitBreakBaseListPrefab>(), 10, kCell,
                  View<CardLimitBreakBaseView>().As(view).Set<CardLimitBreakBaseView>(
                      [this](CardLimitBreakBaseView& count) { count.controller = this; }));
}

Node CardLimitBreakMaterialListController::Layout() {
  return CardGrid(View<CardLimitBreakMaterialListPrefab>(), 10, kCell,
                  View<CardLimitBreakMaterialView>().As(view).Set<CardLimitBreakMaterialView>(
                      [this](CardLimitBreakMaterialView& count) { count.controller = this; }));
}

Node CardLimitBreakListBaseController::Layout() {
  headeName = "ベース選択";
  UseBackground("bg_room");
  // The lambda is generic because the two lists are different types that both have a
  // baseController member.
  const auto wire = [this](auto& list) { list.baseController = this; };
  return Page(FromRight(Stack({
                  View<CardLimitBreakBaseListController>().As(baseList).Set<CardLimitBreakBaseListController>(wire),
                  View<CardLimitBreakMaterialListController>()
                      .As(materialList)
                      .Set<CardLimitBreakMaterialListController>(wire)
                      .Hidden(),
              })))
      .With<CardLimitBreakListMainController>([this](CardLimitBreakListMainController& main) {
        main.limitBreakBaseList = baseList;
        main.limitBreakMaterialList = materialList;
      });
}

}  // namespace Lumo
