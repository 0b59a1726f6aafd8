/*
 * Builds the widget trees of the awakening panel, its confirmation and result, and the awakening
 * and base list scenes, without filling in any card data. The trees tie nodes to member references
 * through .As, and later code writes through those references, so a node that loses its .As leaves
 * its member unset. Controllers and views are linked here too, by .Set and .With lambdas that hand
 * over back pointers. The panel's pieces come as CardEvolutionParts in two halves, and a screen
 * has to place both Content and Popup for the links to be complete.
 */
#include "outgame/card/evolution/card_evolution_info.h"
#include "screen/card/card_parts.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The left side is the card picture, the right side compares the levels above the materials, the
// price and the button. The material row starts empty and has a fixed height, so the rows below
// keep their place however many frames are put into it.
Node CardEvolutionInfoView::Layout() {
  // Takes the members by reference, so one lambda builds both columns and each call binds its own
  // set of fields.
  const auto column = [](const char* caption, Ref<UiText>& level, Ref<SceneObject>& group, Ref<UiImage>& icon,
                         Ref<UiText>& type, Ref<UiText>& value, Ref<UiText>& skill) {
    // The icon, type name and value sit under one object, so the whole line can be switched at
    // once while the level and the skill stay.
    return Well(Column({Row({Caption(caption), Label().As(level)}).Gap(10),
                        Row({Image().Size(36, 36).As(icon), Label().As(type), Number().As(value).Grow()})
                            .Gap(8)
                            .Height(44)
                            .As(group),
                        Caption("パッシブスキル"), Paragraph().FontSize(20).As(skill).Height(64)})
                    .Gap(6))
        .Grow();
  };
  const Node card = GrowthCardPanel(cardPicture, longTap, enhanceCharacterView);
  // The column and the completion tag share one place and only the tag starts hidden. Code that
  // shows one has to hide the other, or they are drawn over each other.
  const Node after = Stack({column("覚醒後", textAfterLevel, objAfterValue, imageAfterTypeIcon, textAfterType,
                                   textAfterValue, textAfterSkill)
                                .As(objAfter),
                            Centered(Tag("覚醒完了", Hue::Gold)).Size(400, 200).As(objAfterMax).Hidden()})
                         .Grow();
  // The button's node is bound twice, as the button and as its image, which lets its look change
  // apart from its taps.
  const Node status =
      Panel(Spread({Row({column("現在", textBeforeLevel, objBeforeValue, imageBeforeTypeIcon, textBeforeType,
                                textBeforeValue, textBeforeSkill),
                         Icon(Glyph::Right, 40, Palette::Gold), after})
                        .Gap(10)
                        .Align(Anchor::Center),
                    // Two lines of a skill and a row of materials with their counts leave 所持魔力 inside the panel.
                    Column({Caption("必要素材").As(materialHeading),
                            Row().Gap(10).Height(kIconSize + 28).As(transMaterialGrid)})
                        .Gap(10),
                    Column({Divider(), Row({Column({Stat("必要魔力", Number().As(needMoney)),
                                                    Stat("所持魔力", Number().As(haveMoney))})
                                                .Gap(8)
                                                .Width(320),
                                            Button("覚醒", Hue::Gold)
                                                .Named("EvolutionButton")
                                                .Width(260)
                                                .As(buttonEvo)
                                                .As(buttonImage)
                                                .OnTap(this, &CardEvolutionInfoView::OnClickEvo)})
                                           .Gap(40)
                                           .Align(Anchor::Center)})
                        .Gap(10)},
                   10))
          .Grow();
  return Row({FromLeft(card), FromRight(status).Grow()}).Gap(14);
}

Node CardEvolutionDetailController::Layout() {
  // The view passes its taps on through this pointer, so it is set while the tree is made, before
  // a tap can arrive.
  return View<CardEvolutionInfoView>().As(view).Set<CardEvolutionInfoView>(
      [this](CardEvolutionInfoView& shown) { shown.controller = this; });
}

// The grid and the message start empty and are filled before the popup is shown. The grid's frame
// has its own height, so the message keeps its place under an empty grid too.
Node CardEvolutionConfirmPopupController::Layout() {
  return PopupBody(
      760, 0, Column({Centered(Row().Gap(12).As(transGrid)).Height(kIconSize + 40), Message().As(messageText)}).Gap(18),
      {CloseButton("キャンセル"),
       PrimaryButton("OK").As(evolutionBtn).OnTap(this, &CardEvolutionConfirmPopupController::doEvolution)});
}

// The dark layer comes first in the stack and so lies behind the panel. The picture, the gap and
// the text column take 340 + 24 + 600 = 964 of the panel's 1040, so widening either one soon uses
// up the 76 left for the margins.
Node CardEvolutionResultView::Layout() {
  return Stack(
      {Image(Art::Rounded()).Tint(Color{0, 0, 0, 0.6f}).Inset(),
       PopIn(
           Panel(Column({Ribbon("覚醒成功！"),
                         Row({View<CardClipBaseView>().As(cardClipBaseView).Size(340, 340),
                              Column({Title().As(textEvoLevel),
                                      Row({Image().Size(40, 40).As(imageTypeIcon), Label().As(textBonusType),
                                           Number().As(textNowValue).Grow(), Label().As(textBonusValue)})
                                          .Gap(10)
                                          .Height(52),
                                      Caption("パッシブスキル"), Paragraph().FontSize(20).As(passiveSkillDescription)})
                                  .Gap(10)
                                  .Width(600)})
                             .Gap(24),
                         Centered(PrimaryButton("閉じる")
                                      .Named("EvolutionResultClose")
                                      .OnTap(this, &CardEvolutionResultView::closeSet))})
                     .Gap(14))
               .Size(1040, 560)
               .At(Anchor::Center))});
}

// The order sets the layers: the result covers the panel, and the movie covers both. The lambda
// captures this and reads the members when it runs, so the struct must stay where it is until
// then; the awakening scene keeps it as a member for that.
Node CardEvolutionParts::Content() {
  return Stack({View<CardEvolutionDetailController>().As(panel),
                Stack({View<CardEvolutionResultView>().As(result).Hidden()}).As(home).Inset(),
                View<CardEvolutionMovie>().As(movie).Hidden()})
      .With<CardEvolutionInfoMainController>([this](CardEvolutionInfoMainController& host) {
        host.evolutionDetail = panel;
        host.evolutionResult = result;
        host.evolutionMovie = movie;
        // The confirmation is bound by Popup and not by this tree, so it is still unset here if
        // the screen leaves Popup out.
        panel->confirmPopup = confirm;
        const Ref<CardEvolutionResultView> view = result->GetComponent<CardEvolutionResultView>();
        // The result's own parent is kept apart from the result: the result starts hidden, its
        // parent does not.
        view->transParent = home;
        view->panel = panel;
      });
}

// Kept out of Content so that the screen can put it among the page's popups, above the whole page.
Node CardEvolutionParts::Popup() { return View<CardEvolutionConfirmPopupController>().As(confirm); }

Node CardEvolutionInfoBaseController::Layout() {
  headeName = "覚醒";
  UseBackground("bg_room");
  // Gives the panel this scene as its way out, which the parts can't do themselves because they
  // don't know their screen.
  return Page(parts.Content().Set<CardEvolutionDetailController>(
                  [this](CardEvolutionDetailController& shown) { shown.baseController = this; }),
              {parts.Popup()});
}

// The cover is an empty holder that receives the card icon in SetUI, and the marks come after it
// so that they lie on top. The first two marks share one spot, which works because SetArrowImage
// shows at most one of them.
Node CardEvolutionListPrefab::Layout() {
  return Stack({LongTappable(Stack().As(transCover)).As(longtap),
                Tag("可能", Hue::Gold).At(Anchor::Top, -16, -2).Scale(0.7f).As(objArrowEvolution).Hidden(),
                Tag("不可", Hue::Violet).At(Anchor::Top, -16, -2).Scale(0.7f).As(objArrowNoEvolution).Hidden(),
                Small("ベース").At(Anchor::Bottom, 0, 20).As(graphicBase).Hidden()});
}

Node CardEvolutionListView::Layout() { return Stat("所持数", Number().As(textNum)).Size(230, 48); }

// The count view doubles as the cells' way back: a cell holds the view and reaches this list
// through its controller, so this link is needed for taps and not only for the count.
Node CardEvolutionBaseListController::Layout() {
  return CardGrid(View<CardEvolutionListPrefab>(), 10, {kIconSize + 2, kIconSize + 6},
                  View<CardEvolutionListView>().As(listView).Set<CardEvolutionListView>(
                      [this](CardEvolutionListView& count) { count.controller = this; }));
}

Node CardEvolutionListBaseController::Layout() {
  headeName = "ベース選択";
  UseBackground("bg_room");
  // The stock panel is a sibling of the list, not a child, so the list gets a reference to it. It
  // is read when the lambda runs, and the list checks it for null before each use.
  return Page(Stack({FromRight(View<CardEvolutionBaseListController>()
                                   .As(controller)
                                   .Set<CardEvolutionBaseListController>([this](CardEvolutionBaseListController& list) {
                                     list.baseController = this;
                                     list.listEvoItemView = stockPanel;
                                   })),
                     View<EvolutionItemPopupView>().As(stockPanel)}))
      .With<CardEvolutionListMainController>();
}

}  // namespace Lumo
