/*
 * Builds the node trees of the rarity-up's screens and binds their controls, through As, to fields
 * that the views fill later. Taps run in guarded lambdas and go to the detail controller, which
 * each view reaches by a pointer set while the trees are wired together. CardRareBreakParts joins
 * the pieces for whichever screen holds them: Content() gives the panel with its overlays, Popup()
 * the confirmation, and a screen needs both, because the wiring in Content() uses the
 * confirmation's object.
 */
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "outgame/card/rare_break/card_rare_break_info.h"
#include "screen/card/card_parts.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The starting state matches currentTabType, which begins as Base: the first toggle is on and the
// skill tab view is hidden. Both skill toggles share that one skillTabView, and FillTab() chooses
// which skill it shows. In the lower row the material grid and the top-rarity tag occupy the same
// place, and SetUI() shows the tag once there is no further step.
Node CardRareBreakInfoView::Layout() {
  using InfoView = CardRareBreakInfoView;
  const Node card = GrowthCardPanel(cardPicture, iconLongTap, enhanceCharacterView);
  const Node status =
      Panel(Column({Tabs({Tab("ステータス").On().As(baseTab).OnToggle(this, &InfoView::OnBaseTabValueChange),
                          Tab("スキル1").As(skill1Tab).OnToggle(this, &InfoView::OnSkillTab1ValueChange),
                          Tab("スキル2").As(skill2Tab).OnToggle(this, &InfoView::OnSkillTab2ValueChange)})
                        .Height(48),
                    Stack({View<CardLimitBreakBaseTabView>().As(baseTabView),
                           View<CardLimitBreakSkillTabView>().As(skillTabView).Hidden()})
                        .Grow(),
                    Divider(),
                    Row({Stack({Row().Gap(8).As(materialGrid),
                                Centered(Tag("レアリティ上限", Hue::Gold)).As(objMax).Hidden()})
                             .Size(250, kIconSize + 30),
                         LevelNoted(
                             Row({Column({Stat("必要魔力", Number().As(needMoney)).As(needMoneyRow),
                                          Stat("所持魔力", Number().As(haveMoney))})
                                      .Gap(8)
                                      .Width(260),
                                  Column({Button("スキル比較").Named("SkillComparison").Height(44).OnTap(Guard([this] {
                                            // The controller pointer is read at the tap, not while
                                            // the tree is built, so it is enough that
                                            // CardRareBreakDetailController::Layout() sets it
                                            // afterwards.
                                            controller->OnClickConfirmCardSkill();
                                          })),
                                          Button("レアリティアップ", Hue::Gold)
                                              .Named("RareBreakButton")
                                              .As(buttonImage)
                                              .OnTap(Guard([this] { controller->OnClickRareBreakConfirm(); }))})
                                      .Gap(8)
                                      .Width(250)})
                                 .Gap(20)
                                 .Align(Anchor::Center),
                             levelNote, kRareBreakLevelBelowCap)})
                        .Gap(20)
                        .Align(Anchor::Center)})
                .Gap(6))
          .Grow();
  return Row({FromLeft(card), FromRight(status).Grow()}).Gap(14);
}

Node CardRareBreakDetailController::Layout() {
  // The view needs this way back because both of its buttons call the controller directly.
  return View<CardRareBreakInfoView>().As(view).Set<CardRareBreakInfoView>(
      [this](CardRareBreakInfoView& shown) { shown.controller = this; });
}

// The grid starts empty and the skill hint hidden; Initialize() fills the one and decides on the
// other for each opening. The grid's row has a fixed height, so the message below keeps its place
// however many materials there are.
Node CardRareBreakConfirmPopupController::Layout() {
  return PopupBody(
      760, 0,
      Column({Centered(Row().Gap(12).As(transGrid)).Height(kIconSize + 40),
              Message("以下の素材アイテムはレアリティアップ後になくなります。\nよろしいですか？"),
              Hint("スキルの効果が変化します。").As(objSkillEffectMessage).Hidden()})
          .Gap(14),
      {CloseButton("キャンセル"), PrimaryButton("OK").OnTap(Guard([this] { detail->OnClickExecRareBreak(); }))});
}

Node CardRareBreakResultView::Layout() {
  std::vector<Node> stars;
  // Seven slots are built once, and SetUI() shows as many as the card's rarity. Slots 5 and 6 use
  // the other star art, so a ★6 shows five of the first kind and one of the second. Each turn
  // binds one star and one sparkle, which keeps the two lists equal in length and lets one index
  // serve both. The delay grows by 0.1 a slot, 0.5 for the sixth, so the sparkles run along the
  // row.
  for (int i = 0; i < 7; ++i) {
    stars.push_back(
        Stack({Picture(Art::RarityStar(i >= 5), 34, 34).Named("Star").As(objImageRarity),
               Icon(Glyph::Sparkle, 18, Palette::White)
                   .At(Anchor::TopRight, 4, 4)
                   .Do(Scaling(0.2f, 1, 0.8f, {.delay = 0.1f * static_cast<float>(i), .style = TweenStyle::PingPong}))
                   .As(objImageRarityAnim)})
            .Size(34, 34));
  }
  // Binds a "current / maximum" pair to the two fields passed by reference, so the four stat rows
  // differ only in their arguments.
  const auto range = [](const char* name, Ref<UiText>& value, Ref<UiText>& max) {
    return Stat(name, Row({Number().As(value), Label("/"), Number().As(max)}).Gap(4));
  };
  // The level has a block of its own, caption and number together, so that SetUI() can hide both
  // at once when the skills did not change.
  const auto skill = [](Ref<UiImage>& icon, Ref<UiText>& name, Ref<SceneObject>& levelBlock, Ref<UiText>& level,
                        Ref<UiText>& note) {
    return Column({Row({Image().Size(40, 40).As(icon), Label().As(name).Grow(),
                        Row({Caption("Lv."), Number().As(level)}).Gap(4).Width(90).As(levelBlock)})
                       .Gap(8),
                   Paragraph().FontSize(19).As(note)})
        .Gap(2);
  };
  // The card's name heads the right column, where the toast of a top rarity, which names the card too, comes over it
  // for a moment and leaves the stars and the numbers in view.
  const Node close =
      PrimaryButton("閉じる").Named("RareBreakResultClose").OnTap(Guard([this] { detail->OnClickCloseResultView(); }));
  // The dark sheet comes first in the stack and fills it, so the panel is drawn over it.
  return Stack(
      {Image(Art::Rounded()).Tint(Color{0, 0, 0, 0.6f}).Inset(),
       PopIn(Panel(Column({Ribbon("レアリティアップ成功！"),
                           Row({Column({View<CardClipBaseView>().As(cardClipBaseView).Size(340, 340), Centered(close)})
                                    .Gap(24),
                                Column({Label().FontSize(TypeSize::Large).Bold().As(textCardName).Height(44),
                                        Spacer().Height(20), Row(stars).Gap(2), range("Lv.", textLevel, textMaxLevel),
                                        range("HP", textHp, textMaxHp), range("攻撃力", textAtk, textMaxAtk),
                                        range("防御力", textDef, textMaxDef),
                                        skill(imageSkillIcon1, textSkillName1, skillLevel1BlockObject, skillLevel1Text,
                                              textSkillDiscription1),
                                        skill(imageSkillIcon2, textSkillName2, skillLevel2BlockObject, skillLevel2Text,
                                              textSkillDiscription2)})
                                    .Gap(6)
                                    .Width(620)})
                               .Gap(20)})
                       .Gap(12))
                 .Size(1080, 560)
                 .At(Anchor::Center))});
}

// This member hides ui::Column inside the class, so the library's column has to be written with
// its namespace here and in Layout(). The fixed height of the note keeps the second skill level on
// both sides, even when one text is longer.
Node ConfirmCardRareBreakSkillView::Column(const char* caption, Side side) {
  const auto skill = [](Ref<UiImage>& icon, Ref<UiText>& name, Ref<UiText>& note) {
    return ui::Column({Row({Image().Size(48, 48).As(icon), Label().As(name).Grow()}).Gap(10),
                       Paragraph().FontSize(19).As(note).Height(84)})
        .Gap(4);
  };
  // Side holds references to the view's own fields, so binding through it sets the members that
  // Fill() later reads.
  return Well(ui::Column({Caption(caption), skill(side.icon1, side.name1, side.discription1),
                          skill(side.icon2, side.name2, side.discription2)})
                  .Gap(10)
                  .Padding(12)
                  .Width(440));
}

Node ConfirmCardRareBreakSkillView::Layout() {
  return Stack({Image(Art::Rounded()).Tint(Color{0, 0, 0, 0.6f}).Inset(),
                PopIn(Panel(ui::Column({Ribbon("スキル比較"),
                                        Row({Column("現在", Before()), Icon(Glyph::Right, 40, Palette::Gold),
                                             Column("レアリティアップ後", After())})
                                            .Gap(12)
                                            .Align(Anchor::Center),
                                        Centered(Button("閉じる").Named("SkillComparisonClose").OnTap(Guard([this] {
                                          detail->OnClickCloseCardSkill();
                                        })))})
                                .Gap(14))
                          .Size(1040, 560)
                          .At(Anchor::Center))});
}

// The order is the drawing order: the panel, then the result and the skill comparison, then the
// movie. The overlays start hidden.
Node CardRareBreakParts::Content() {
  return Stack({View<CardRareBreakDetailController>().As(controller),
                Stack({View<CardRareBreakResultView>().As(result).Hidden(),
                       View<ConfirmCardRareBreakSkillView>().As(skills).Hidden()})
                    .As(home)
                    .Inset(),
                View<CardRareBreakMovie>().As(movie).Hidden()})
      .With<CardRareBreakInfoMainController>([this](CardRareBreakInfoMainController& host) {
        // These lines copy the refs that As has bound, so they must run after the whole tree
        // exists, the confirmation from Popup() included. The lambda holds this struct by pointer,
        // so the struct has to live in the screen and not in a local.
        host.rareBreakDetail = controller;
        controller->confirmPopup = confirm;
        controller->resultPopup = result;
        controller->rareBreakMovie = movie;
        // The result and the comparison are raised to the popup layer when they open; this is the
        // parent they return to when they close.
        controller->transMain = home;
        controller->objConfirmCardSkill = skills;
        skills->GetComponent<ConfirmCardRareBreakSkillView>()->detail = controller;
        confirm->GetComponent<CardRareBreakConfirmPopupController>()->detail = controller;
        result->GetComponent<CardRareBreakResultView>()->detail = controller;
      });
}

// Kept apart from Content() because the page takes its popups as a separate list.
Node CardRareBreakParts::Popup() { return View<CardRareBreakConfirmPopupController>().As(confirm); }

Node CardRareBreakInfoBaseController::Layout() {
  headeName = "レアリティアップ";
  UseBackground("bg_room");
  // Here the panel stands in its own scene, so it is given this base controller; hub is left
  // alone.
  return Page(parts.Content().Set<CardRareBreakDetailController>(
                  [this](CardRareBreakDetailController& shown) { shown.baseController = this; }),
              {parts.Popup()});
}

Node CardRareBreakBaseListPrefab::Layout() {
  // Both marks start hidden, so a new cell shows neither until it has its data.
  return Stack({LongTappable(Stack().As(transCover)).As(longtap),
                Tag("可能", Hue::Gold).At(Anchor::Top, -16, -2).Scale(0.7f).As(objArrowRareBreak).Hidden(),
                Small("ベース").At(Anchor::Bottom, 0, 20).As(graphicBase).Hidden()});
}

Node CardRareBreakBaseView::Layout() { return Stat("所持数", Number().As(textNum)).Size(230, 48); }

Node CardRareBreakBaseListController::Layout() {
  return CardGrid(View<CardRareBreakBaseListPrefab>(), 10, {kIconSize + 2, kIconSize + 6},
                  View<CardRareBreakBaseView>().As(view));
}

Node CardRareBreakListBaseController::Layout() {
  headeName = "ベース選択";
  UseBackground("bg_room");
  // The filter calls of this class go straight through the bound controller, so they can be used
  // only once this tree is built.
  return Page(FromRight(View<CardRareBreakBaseListController>()
                            .As(controller)
                            .Set<CardRareBreakBaseListController>(
                                [this](CardRareBreakBaseListController& list) { list.baseController = this; })));
}

}  // namespace Lumo
