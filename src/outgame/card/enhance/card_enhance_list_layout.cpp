/*
 * Builds the node trees of the card selection scene: the page, its two lists, their cells and the
 * figures beside the materials. As() stores a built object in a field of the component that owns
 * the layout, and the code that fills in data later works through those fields. Set() callbacks
 * give a child the link back to its parent, so views reach their controllers and the lists reach
 * the page. The page stacks both lists in one place with the material list hidden, then passes
 * both on to the main controller, which switches between them.
 */
#include "engine/animation/tweener.h"
#include "outgame/card/enhance/card_enhance_list_screen.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Slightly larger than the icon, which leaves a gap between neighbours: an icon size of 100 would
// give cells of 102 by 106. Both grids use it, so their spacing stays the same.
constexpr Vec2 kCellSize = {kIconSize + 2, kIconSize + 6};

// A small label on a card icon, such as "ベース".
Node IconLabel(const char* text, Hue hue) { return Tag(text, hue).At(Anchor::Bottom, 0, -4); }

// Appears, stays and fades again: the plain and the memory experience take turns.
const AnimationCurve kShowAndHide = {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}};

}  // namespace

Node CardEnhanceBaseListPrefab::Layout() {
  // The marks are all built here, whatever the card, and kept in fields so that they can be
  // switched for the card in the cell. The two MAX labels share one anchor and offset and would
  // cover each other if both were shown.
  return LongTappable(Stack({Stack().As(transCover), CardIconMark("ベース").As(canvasGroupBase),
                             IconLabel("MAX", Hue::Red).As(canvasGroupMax),
                             IconLabel("強化MAX", Hue::Red).As(canvasGroupMateriaLevelMax),
                             // Between the party's tag above and an event's bonus below.
                             Badge("!").At(Anchor::TopRight, 2, -18).Scale(0.8f).As(objCanEnhance)}))
      .As(longtap);
}

Node CardEnhanceBaseListView::Layout() { return Stat("所持数", Number().As(textNum)).Size(230, 48); }

Node CardEnhanceBaseListController::Layout() {
  // The count view is created inside the grid. The link is made in both directions: As() gives
  // this controller its view, and the callback gives the view its controller.
  return CardGrid(View<CardEnhanceBaseListPrefab>(), 9, kCellSize,
                  View<CardEnhanceBaseListView>().As(view).Set<CardEnhanceBaseListView>(
                      [this](CardEnhanceBaseListView& count) { count.controller = this; }));
}

Node CardEnhanceMaterialListPrefab::Layout() {
  // The number's badge and its label are grouped under objSelectNumBlock, so hiding the block
  // removes both, while textSelectNum stays reachable for changing the digits alone.
  return LongTappable(
             Stack({Stack().As(transCover), CardIconMark("ベース").As(canvasGroupBase),
                    Tag("必殺技UP", Hue::Violet).At(Anchor::Bottom, 0, -4).As(objSkillLevelUp),
                    // The badge is only the number's ground.
                    Stack({Badge("").Size(44, 44), Label().FontSize(26).Align(Anchor::Center).As(textSelectNum)})
                        .At(Anchor::Center)
                        .As(objSelectNumBlock)}))
      .As(longtap);
}

Node CardEnhanceMaterialListView::Layout() {
  // The curve ends where it starts, so one run shows the number and hides it again: over a length
  // of 2 it is fully visible from 0.3 to 1.7. The end handler makes it possible to start the other
  // number's turn.
  const auto fading = [](Callback<> onEnd) {
    return Fading(0, 1, 2, {.curve = kShowAndHide, .manual = true, .onFinished = std::move(onEnd)});
  };
  // The two numbers lie on top of each other in a box of 150 by 34, so they must not be visible
  // together. The memory number therefore starts at opacity 0, and the plain one is what shows
  // before any fade. As() keeps the text, so the tween on the same node needs its own Set()
  // callback.
  const Node exp = Stack({Number()
                              .Do(fading(Method(this, &CardEnhanceMaterialListView::EndFadeAnimNormal)))
                              .Set<TweenAlpha>([this](TweenAlpha& tween) { tweenAlphaNoraml = &tween; })
                              .As(textGetExp),
                          Number()
                              .TextColor(Palette::Green)
                              .Opacity(0)
                              .Do(fading(Method(this, &CardEnhanceMaterialListView::EndFadeAnimMusic)))
                              .Set<TweenAlpha>([this](TweenAlpha& tween) { tweenAlphaMusic = &tween; })
                              .As(textExpMusicSkill)})
                       .Width(150)
                       .Height(34);
  // The toggle is passed by reference because As() has to fill the view's field, not a local copy.
  // The label is put together here: "体力" becomes "体力MAX".
  const auto plus = [](const char* name, Ref<UiToggle>& toggle) {
    return CheckBox(std::string(name) + "MAX").As(toggle);
  };
  // The three check boxes sit in one row under objPlusBlock, so they can be hidden together. The
  // width of 360 matches the column that the controller puts this panel in; change both together.
  return Panel(Column({
                          Stat("所持数", Number().As(textNum)),
                          Divider(),
                          Stat("Lv", BeforeAfter(Number().As(textLv), Number().As(textLvNext))),
                          Stat("獲得経験値", exp),
                          Stat("必要魔力", Number().As(textTotalMoney)),
                          Stat("必殺技Lv上昇確率", Number().As(textProbability)),
                          Row({plus("体力", togglePlusHp), plus("攻撃", togglePlusAtk), plus("防御", togglePlusDef)})
                              .Gap(6)
                              .As(objPlusBlock),
                      })
                   .Gap(10))
      .Width(360);
}

Node CardEnhanceMaterialListController::Layout() {
  const Node figures = View<CardEnhanceMaterialListView>().As(view).Set<CardEnhanceMaterialListView>(
      [this](CardEnhanceMaterialListView& v) { v.controller = this; });
  const Node buttons =
      Column(
          {Button("一括選択").Named("BulkSelect").OnTap(this, &CardEnhanceMaterialListController::OnClickBulkSelect),
           Button("リセット", Hue::Dark)
               .Named("Reset")
               .As(btnReset)
               .OnTap(this, &CardEnhanceMaterialListController::ResetSelectedCards),
           PrimaryButton("決定").Named("Decide").OnTap(this, &CardEnhanceMaterialListController::SelectComleteConfirm)})
          .Gap(10);
  // The grid grows into what the fixed column leaves: in a row 1280 wide, 1280 - 360 - 14 = 906
  // remain for the cards.
  return Row({CardGrid(View<CardEnhanceMaterialListPrefab>(), 7, kCellSize).Grow(),
              Column({figures, buttons}).Gap(14).Width(360)})
      .Gap(14);
}

Node CardEnhanceListBaseController::Layout() {
  // A starting title: the header's text is set again when a list is shown.
  headeName = "キャラクター選択";
  UseBackground("bg_room");
  // Both lists exist from the start, so switching needs no rebuilding of the page. The material
  // list starts hidden, in keeping with the main controller's initial mode, BaseList.
  return Page(FromRight(
                  Stack({View<CardEnhanceBaseListController>().As(baseList).Set<CardEnhanceBaseListController>(
                             [this](CardEnhanceBaseListController& list) { list.baseController = this; }),
                         View<CardEnhanceMaterialListController>()
                             .Hidden()
                             .As(materialList)
                             .Set<CardEnhanceMaterialListController>(
                                 [this](CardEnhanceMaterialListController& list) { list.baseController = this; })})))
      .With<CardEnhanceListMainController>([this](CardEnhanceListMainController& main) {
        // Relies on As() having filled both fields from the tree above. ChangeView() uses both
        // lists, also the one it does not show, so neither may be missing.
        main.baseList = baseList;
        main.materialList = materialList;
      })
      .As(mainController);
}

}  // namespace Lumo
