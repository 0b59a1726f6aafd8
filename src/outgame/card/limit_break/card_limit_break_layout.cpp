/*
 * Builds the node trees of the limit-break screen: the before and after tabs, the info panel with
 * material slot and price, the confirm popup and the result panel. Each Layout binds nodes to
 * member Refs through As, and those Refs are how figures, texts and hidden pieces are reached
 * later. CardLimitBreakParts::Content stacks the panel, result and movie and links them to each
 * other. CardLimitBreakInfoBaseController::Layout then puts that stack and the popup on one page
 * and hands the panel its page controller.
 */
#include "core/localize/localize_manager.h"
#include "outgame/card/limit_break/card_limit_break_confirm.h"
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "outgame/card/limit_break/card_limit_break_result.h"
#include "screen/card/card_parts.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Two blocks and the arrow between them fit the growth hub's right panel, as the rarity-up tab shows them.
constexpr float kBlockWidth = 340;

// Puts a blue sparkle over a muted one four times, and binds only the blue ones to marks. Hiding a
// blue mark therefore leaves the muted one in its place, so a card at stage 2 can show two blue
// marks and two faint ones without the row changing width.
Node StageMarks(std::vector<Ref<UiImage>>& marks) {
  const auto mark = [&](int) {
    return Stack(
        {Icon(Glyph::Sparkle, 26, Palette::Muted.WithAlpha(0.35f)), Icon(Glyph::Sparkle, 26, Palette::Blue).As(marks)});
  };
  return Row(Repeat(4, mark)).Gap(4);
}

}  // namespace

// The note starts hidden below the price row, and the caller gets it back through the note Ref to
// show it when needed.
Node LevelNoted(Node priceAndButton, Ref<UiText>& note, const char* text) {
  return Column(
             {std::move(priceAndButton),
              Small(Localize(text)).TextColor(Palette::Red).Align(Anchor::Center).Named("LevelNote").As(note).Hidden()})
      .Gap(6);
}

// The stage row and the rarity parts lie in the same spot of the top row. The stage marks show at
// first and the rarity parts start hidden, so code that shows one has to hide the other or they
// overlap.
Node CardLimitBreakBaseTabStatusBlock::Layout() {
  // The event bonus stands at the right of the top row, inside the block: the block has no room below its skill.
  return Well(Spread({Stack({Row({Caption("リミットブレイク"), StageMarks(imagesBreakIcon)}).Gap(10).As(stageRow),
                             View<RarityParts>().As(rarityParts).Hidden(),
                             Stack({View<EventEffectGroupParts>().As(eventEffectGroupParts)})
                                 .Size(96, 26)
                                 .At(Anchor::Right)
                                 .As(eventEffectGroupPartsParent)
                                 .Hidden()})
                          .Height(30),
                      Stat("Lv.", Number().As(textCurrentLevel)), Stat("最大Lv.", Number().As(textMaxLevel)),
                      Stat("最大HP", Number().As(textHp)), Stat("最大攻撃力", Number().As(textAtk)),
                      Stat("最大防御力", Number().As(textDef)), Paragraph().FontSize(19).As(textSkill).Height(50)},
                     4)
                  .Width(kBlockWidth));
}

// Both sides use the same block type, so a figure sits at the same height before and after. Two
// blocks of 340, the arrow of 40 and two gaps of 10 come to 740 across.
Node CardLimitBreakBaseTabView::Layout() {
  return Row({View<CardLimitBreakBaseTabStatusBlock>().As(beforeBlock), Icon(Glyph::Right, 40, Palette::Gold).As(arrow),
              View<CardLimitBreakBaseTabStatusBlock>().As(afterBlock)})
      .Gap(10)
      .Align(Anchor::Center);
}

// The description has a fixed height of 120, so a short text on one side and a long one on the
// other still give blocks of equal size.
Node CardLimitBreakSkillTabStatusBlock::Layout() {
  return Well(Column({Row({Image().Size(56, 56).As(imageIcon), Label().As(textName).Grow(),
                           Stat("Lv.", Number().As(textLevel)).Width(120)})
                          .Gap(8),
                      Paragraph().FontSize(20).As(textDescription).Height(120)})
                  .Width(kBlockWidth));
}

// One instance of this view serves both skill tabs of the info panel. It has the widths and gaps
// of the base tab, so the arrow keeps its place when the tab changes.
Node CardLimitBreakSkillTabView::Layout() {
  return Row({View<CardLimitBreakSkillTabStatusBlock>().As(beforeBlock),
              Icon(Glyph::Right, 40, Palette::Gold).As(arrow),
              View<CardLimitBreakSkillTabStatusBlock>().As(afterBlock)})
      .Gap(10)
      .Align(Anchor::Center);
}

// The blank face and the card icon fill the same square; the blank shows until a material is set
// and the icon is unhidden. The long-tap area wraps both, so it doesn't depend on which of them is
// showing.
Node LimitBreakMaterialSlot::Layout() {
  return LongTappable(Stack({Stack({Image(Art::Well()).Inset(), Icon(Glyph::Plus, 40, Palette::Gold),
                                    Small("素材").At(Anchor::Bottom, 0, 8)})
                                 .Named("MaterialBlank")
                                 .As(objBlank),
                             View<CardIconBaseView>().As(cardIconBaseView).Hidden()})
                          .Size(kIconSize, kIconSize))
      .Named("MaterialSlot")
      .As(longTapView);
}

Node CardLimitBreakInfoView::Layout() {
  using InfoView = CardLimitBreakInfoView;
  // The lambda refers to the toggle member itself, not a copy, so it passes on whatever As has
  // bound by the time it runs. The new on/off state is dropped: OnTabToggleValueChange learns only
  // which toggle changed.
  const auto tab = [this](const char* name, Ref<UiToggle>& toggle) {
    return Tab(name).As(toggle).OnToggle(Guard([this, &toggle](bool) { OnTabToggleValueChange(toggle); }));
  };
  const Node card = GrowthCardPanel(cardPicture, characterViewLongTap, enhanceCharacterView);
  // The material slot and the tag for a card at its last stage share one stack, the tag hidden at
  // first. The button is bound to two Refs, so buttonLimitBreak and buttonImage reach the same
  // node.
  const Node footer =
      Row({Pressable(Column({Caption("素材"),
                             Stack({View<LimitBreakMaterialSlot>().As(materialSlot),
                                    Centered(Tag("リミットブレイク上限", Hue::Gold)).As(objLimitBreakMax).Hidden()})
                                 .Size(220, kIconSize)})
                         .Gap(4))
               .Named("MaterialSpace")
               .With<CardLimitBreakMaterialSpaceView>(
                   [](CardLimitBreakMaterialSpaceView& space) { space.SetButton(); }),
           LevelNoted(Row({Column({Stat("必要魔力", Number().As(needMoney)), Stat("所持魔力", Number().As(haveMoney))})
                               .Gap(8)
                               .Width(300),
                           Button("リミットブレイク", Hue::Gold)
                               .Named("LimitBreakButton")
                               .Width(260)
                               .As(buttonLimitBreak)
                               .As(buttonImage)
                               .OnTap(this, &InfoView::OnClickLimitBreak)})
                          .Gap(24)
                          .Align(Anchor::Center),
                      levelNote, kLimitBreakLevelBelowCap)})
          .Gap(24)
          .Align(Anchor::Center);
  // The first tab starts on because baseTabView is the one visible and skillTabView is hidden.
  // Change the starting tab and the starting view together.
  const Node status =
      Panel(
          Column(
              {Tabs({tab("ステータス", baseTab).On(), tab("スキル1", skill1Tab), tab("スキル2", skill2Tab)}).Height(48),
               Stack({View<CardLimitBreakBaseTabView>().As(baseTabView),
                      View<CardLimitBreakSkillTabView>().As(skillTabView).Hidden()})
                   .Grow(),
               Divider(), footer})
              .Gap(6))
          .Grow();
  return Row({FromLeft(card), FromRight(status).Grow()}).Gap(14);
}

// The view gets a pointer back to this controller while the tree is built, so its taps have
// somewhere to go.
Node CardLimitBreakDetailController::Layout() {
  return View<CardLimitBreakInfoView>().As(view).Set<CardLimitBreakInfoView>(
      [this](CardLimitBreakInfoView& shown) { shown.controller = this; });
}

// transGrid starts empty and is filled with icons later. Its height is reserved as one icon plus
// 8, so the popup doesn't grow when they arrive.
Node CardLimitBreakConfirmPopupController::Layout() {
  return PopupBody(
      760, 0, Column({Centered(Row().Gap(12).As(transGrid)).Height(kIconSize + 8), Message().As(messageText)}).Gap(18),
      {CloseButton("キャンセル"),
       PrimaryButton("OK").As(limitBreakBtn).OnTap(this, &CardLimitBreakConfirmPopupController::doLimitBreak)});
}

Node CardLimitBreakResultView::Layout() {
  std::vector<Node> marks;
  // As appends to objsLimitBreakLevel in loop order, so index 0 is the first stage's mark. No
  // muted sparkle lies behind these, unlike in StageMarks.
  for (int i = 0; i < 4; ++i) marks.push_back(Icon(Glyph::Sparkle, 34, Palette::Blue).As(objsLimitBreakLevel));
  // The figures are the caps at the top level, before and after, as the tab's own rows call them.
  const auto change = [](const std::string& name, Ref<UiText>& before, Ref<UiText>& after) {
    // The prefix is added here, so "HP" becomes "最大HP", the same label as in the status block.
    return Stat("最大" + name, BeforeAfter(Number().As(before).Width(90), Number().As(after).Width(90)));
  };
  // The two skill areas lie on top of each other and neither starts hidden, so the code that fills
  // the result has to leave just one of them active.
  const Node skills =
      Stack({Column({Caption("スキル"), Label().As(skillName1Text), Paragraph().FontSize(19).As(skillDescription1Text),
                     Label().As(skillName2Text), Paragraph().FontSize(19).As(skillDescription2Text),
                     Caption("リーダースキル"), Paragraph().FontSize(19).As(leaderSkillDescriptionText),
                     Row({Image().Size(48, 48).As(skill1Image).Hidden(), Image().Size(48, 48).As(skill2Image).Hidden()})
                         .Gap(8)})
                 .Gap(4)
                 .As(gearSkillArea),
             Column({Caption("パッシブスキル"), Paragraph().FontSize(20).As(passiveSkillDescriptionText)})
                 .Gap(4)
                 .As(supportSkillArea)})
          .Grow();
  return Stack(
      {Image(Art::Rounded()).Tint(Color{0, 0, 0, 0.6f}).Inset(),
       PopIn(
           Panel(
               Column(
                   {Ribbon("リミットブレイク成功！"),
                    Row({Column({View<CardClipBaseView>().As(cardClipBaseView).Size(300, 300),
                                 Centered(PrimaryButton("閉じる")
                                              .Named("ResultClose")
                                              .OnTap(this, &CardLimitBreakResultView::CloseSet))})
                             .Gap(24),
                         Column({Row({Stat("Lv.",
                                           Row({Number().As(levelText), Label("/"), Number().As(levelMaxText)}).Gap(4))
                                          .Width(300),
                                      Row(marks).Gap(4), Tag("MAX", Hue::Gold).As(limitBreakLevelMax).Hidden()})
                                     .Gap(14),
                                 change("HP", beforeHpText, afterHpText), change("攻撃力", beforeAtkText, afterAtkText),
                                 change("防御力", beforeDefText, afterDefText), skills})
                             .Gap(8)
                             .Width(640)})
                        .Gap(20)})
                   .Gap(12))
               // Between the header and the footer, which the screen's area below it reaches down into.
               .Size(1100, 556)
               .At(Anchor::Center, 0, 8))});
}

// Stack order matters: the result covers the panel, and the movie covers both. The result sits in
// the home wrapper, which stays active while the result itself is hidden.
Node CardLimitBreakParts::Content() {
  return Stack({View<CardLimitBreakDetailController>().As(panel),
                Stack({View<CardLimitBreakResultView>().As(result).Hidden()}).As(home).Inset(),
                View<CardLimitBreakMovie>().As(movie).Hidden()})
      .With<CardLimitBreakInfoMainController>([this](CardLimitBreakInfoMainController& host) {
        // The callback dereferences panel and result, so it depends on their Refs being bound
        // before it runs. confirm is bound by Popup(), so a page that uses Content() has to place
        // Popup() as well.
        host.limitBreakDetail = panel;
        host.limitBreakResult = result;
        host.limitBreakMovie = movie;
        panel->confirmPopup = confirm;
        const Ref<CardLimitBreakResultView> view = result->GetComponent<CardLimitBreakResultView>();
        view->transMain = home;
        view->panel = panel;
      });
}

Node CardLimitBreakParts::Popup() { return View<CardLimitBreakConfirmPopupController>().As(confirm); }

Node CardLimitBreakInfoBaseController::Layout() {
  headeName = "リミットブレイク";
  UseBackground("bg_room");
  // baseController is set here because Content() doesn't know which page holds it.
  return Page(parts.Content().Set<CardLimitBreakDetailController>(
                  [this](CardLimitBreakDetailController& shown) { shown.baseController = this; }),
              {parts.Popup()});
}

}  // namespace Lumo
