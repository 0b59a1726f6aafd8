/*
 * Builds the trees of the card detail popup: the card's picture on one side, and on the other a
 * panel with a head row, tabbed pages and a side column with the avatar. The page and column
 * methods each return one part, and the popup's Layout joins them. Several members, such as
 * characterParts, are bound to more than one node, so parts in different places can be handled as
 * one set. The popup's content starts hidden and its animations are manual, so other code has to
 * show the one and start the others.
 */
#include "battle/avatar/ingame_bridge_logic.h"
#include "data/entity/card/skill_information.h"
#include "outgame/card/detail/card_lock_button_handler.h"
#include "outgame/card/detail/popup_card_detail_card_block.h"
#include "outgame/card/popup_card_detail_list_prefab.h"
#include "outgame/card/super_evolution/super_evolution_controller.h"
#include "outgame/quest/result/quest_result_kiwami_level_element.h"
#include "screen/card/card_parts.h"
#include "screen/popup/popup_card_detail_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;
using DetailPage = PopupCardDetailListPrefab;

namespace {

constexpr float kLineHeight = 42;
// The number of views that SideColumn binds to kiwamiElements.
constexpr int kExpertPips = 10;

// A fixed height keeps rows that stand side by side, such as level and cost, in line with each
// other.
Node Line(const char* name, Node value) { return Stat(name, std::move(value)).Height(kLineHeight); }

Node SkillText(const char* heading, Ref<UiText>& name, Ref<UiText>& comment) {
  return Column({Heading(heading), Label().Bold().As(name), Paragraph().FontSize(21).As(comment)}).Gap(6);
}

}  // namespace

// The switch button is a sibling of the picture and not a child, so it has a tap handler of its
// own apart from the zoom. The picture node is bound twice, as the mask and as the zoom button.
Node PopupCardDetailCardBlock::Layout() {
  return Stack({
      Stack({Solid(Palette::Night).As(fullBg).Hidden(), Image().As(imageCharacter),
             Image().Size(300, 300).As(imageMagicItem), Stack().As(transEffectRoot)})
          .Named("Picture")
          .OnTap(this, &PopupCardDetailCardBlock::OnClickCardButton)
          .As(mask)
          .As(buttonZoom),
      IconButton("NextPicture", Glyph::Refresh)
          .At(Anchor::BottomLeft, 12, 12)
          .OnTap(this, &PopupCardDetailCardBlock::OnClickSwitchButton)
          .As(buttonSwitch),
  });
}

// The gold and the dark look lie on top of each other in one button. Neither is hidden here, so
// which one shows is left to the handler's code.
Node CardLockButtonHandler::Layout() {
  const auto look = [](Hue hue, Color color) {
    return Stack({Icon(Glyph::Lock, 30, color)}).Background(Art::RoundButton(hue));
  };
  return Pressable(Stack({look(Hue::Gold, Palette::Text).As(imgLock), look(Hue::Dark, Palette::Muted).As(imgUnlock)}),
                   UiSound::Cue::None)
      .Size(56, 56)
      .OnTap(this, &CardLockButtonHandler::OnClick);
}

Node DetailPage::StatusTab() {
  const auto stat = [this](const char* name, StatTexts& texts) {
    // The training numbers start at opacity 0 and stay unseen until their manual fade is played.
    // The fade ignores the time scale, so it also runs while game time is slowed or halted. Each
    // of the three stats adds its own fade to tweenAlphaStatus.
    const Node training = Row({Small().As(texts.value), Small().TextColor(Palette::Pink).As(texts.plus), Hint("/"),
                               Hint().As(texts.plusMax)})
                              .Gap(4)
                              .Opacity(0)
                              .Do(Fading(0, 1, 0.3f, {.manual = true, .ignoreTimeScale = true}))
                              .As(tweenAlphaStatus);
    return Line(name, Row({training, Number().As(texts.all).Width(90)}).Gap(8).Align(Anchor::Right));
  };
  const Node gauge = Stack({Image(Art::GaugeFill(Hue::Green)).Inset(2).Named("ExpGauge").As(imageExpGage)})
                         .Background(Art::GaugeTrack())
                         .Height(16)
                         .Grow();
  // Speed, awakening, critical values and race sit under characterParts, while level, cost and the
  // three main stats stay outside it. Hiding the character rows thus leaves the others in place,
  // and progressParts does the same for the experience row alone.
  return Column({
                    Row({Line("Lv.", Row({Number().As(textLv), Label().As(textLvMax)}).Align(Anchor::Right)).Grow(),
                         Line("コスト", Number().As(textCost)).Grow()})
                        .Gap(6),
                    Row({gauge, Caption("次のLvまで"), Number().FontSize(22).As(textExpNext).Width(80)})
                        .Gap(10)
                        .Padding(8, 0)
                        .Height(30)
                        .As(progressParts),
                    stat("体力", textHp),
                    stat("攻撃力", textAtk),
                    stat("防御力", textDef),
                    Column({Row({Line("素早さ", Number().As(textSpd)).Grow(),
                                 Line("覚醒", Number().As(textCurrentAwake)).Grow()})
                                .Gap(6),
                            Row({Line("会心発生率", Number().As(textCtr)).Grow(),
                                 Line("会心倍率", Number().As(textCtd)).Grow()})
                                .Gap(6),
                            Line("種族", Label().Align(Anchor::Right).As(textRace))})
                        .Gap(6)
                        .As(characterParts),
                    Hint().As(textCardStatusInfo),
                })
      .Gap(6);
}

// The two skills are bound to separate members, so each can be filled or hidden without the other.
Node DetailPage::SkillTab() {
  return Column({Heading("必殺技"), View<SkillInformation>().As(skillInformation1),
                 View<SkillInformation>().As(skillInformation2), Hint().As(textSkillLevelInfo)})
      .Gap(12);
}

// Only the leader skill belongs to characterParts; the passive skill stays when that set is
// hidden.
Node DetailPage::PassiveTab() {
  return Column({SkillText("リーダースキル", textLeaderSkillName, textLeaderSkillComment).As(characterParts),
                 SkillText("パッシブスキル", textPassiveSkillName, textPassiveSkillComment)})
      .Gap(16);
}

Node DetailPage::SideColumn() {
  // The index that Repeat passes is not needed, since the pips are all alike and are bound in the
  // order they are made.
  const auto pip = [this](int) { return View<QuestResultKiwamiLevelElement>().As(kiwamiElements); };
  // The cover starts at scale 0 and so takes up no visible room until something scales it up. The
  // avatar's own place sits 24 above the bottom at 0.85 of full size.
  const Node figure = Stack({Stack().At(Anchor::Bottom).Scale(0).As(transAvaterCover),
                             Stack().At(Anchor::Bottom, 0, 24).Scale(0.85f).As(transAvatarPos)})
                          .Named("Avatar")
                          .OnTap(Guard([this] {
                            // The figure can be tapped while there is no avatar, so the pointer is
                            // tested first.
                            if (avatar) avatar->Appeal();
                          }));
  // The item description and the proficiency block belong to different sets, magicItemParts and
  // characterParts, so one can show without the other. The status button is bound both as an
  // object and as a text, which lets its caption change with the state.
  return Column({
                    Stack({figure, Stack().Size(kIconSize, kIconSize).As(transCardIconCover)}).Grow(),
                    Paragraph().FontSize(TypeSize::Small).As(textMagicItemDescription).As(magicItemParts),
                    Column({Row({Caption("熟練度").Grow(), Number().As(kiwamiCurrentLevelText),
                                 Small().As(kiwamiMaxLevelText)}),
                            Gauge(Hue::Gold).Height(14).As(sliderKiwamiLevel),
                            Row(Repeat(kExpertPips, pip)).Gap(6).Align(Anchor::Center)})
                        .Gap(6)
                        .As(characterParts),
                    SmallButton("通常ステータス", Hue::Violet)
                        .OnTap(this, &DetailPage::OnClickRareBreakStatus)
                        .As(objStatusToggle)
                        .As(currentStatusStateText),
                    SmallButton("編成一括解除", Hue::Red)
                        .OnTap(this, &DetailPage::OnClickReleaseAllFormationButton)
                        .As(objReleaseButton),
                })
      .Gap(10);
}

Node DetailPage::Layout() {
  const auto tab = [this](const char* name, int index) {
    // Moving from tab 0 to tab 2 switches one toggle off and the other on. Only the one switched
    // on passes the test, so OnClickGearTabs runs once, with 2, and not also for the tab being
    // left.
    return Tab(name).On(index == 0).OnToggle(Guard([this, index](bool isOn) {
      if (isOn) OnClickGearTabs(index);
    }));
  };
  // Slides a block to its resting place in 0.2 seconds. The picture starts 120 to the left and the
  // panel 120 to the right, so the two close in on each other. The outer stack takes the size the
  // caller sets, while only the node inside it moves.
  const auto sliding = [this](Node block, float from) {
    return Stack(
        {block.Do(Moving({from, 0}, {}, 0.2f, {.curve = Ease::OutCubic, .manual = true, .ignoreTimeScale = true}))
             .As(tweenPosirionView)});
  };
  const Node head =
      Row({
              View<EnhanceCharacterView>().As(characterView).Grow(),
              IconButton("BigIcon", Glyph::Search).As(characterParts).OnTap(Guard([this] {
                // The selected card is read when the button is tapped and not when the layout is
                // built, so a later change of card is followed.
                detailMainView->SetBigIcon(cardDetailData->selectedCardEntity, characterView->Object());
              })),
              View<CardLockButtonHandler>().As(cardLockButtonHandler).As(objLockButton),
              Pressable(Stack({Icon(Glyph::Close, 28)}).Background(Art::RoundButton(Hue::Red)), UiSound::Cue::None)
                  .Named("CloseDetail")
                  .Size(56, 56)
                  .OnTap(Guard([this] { detailMainView->DestroyPopUp(); })),
          })
          .Gap(10);
  // The four pages are bound to tabGearGroup in the order of the tab numbers 0 to 3. A new or
  // moved tab needs its page at the same position.
  const Node status =
      Column({Tabs({tab("ステータス", 0), tab("必殺技", 1), tab("スキル", 2), tab("超覚醒", 3)}).As(characterParts),
              StatusTab().As(tabGearGroup), SkillTab().As(tabGearGroup), PassiveTab().As(tabGearGroup),
              View<Card::SuperEvolution::Controller::SuperEvolutionController>()
                  .As(superEvolutionController)
                  .As(tabGearGroup)})
          .Gap(8);
  // The status block and the material description share one stack and so the same space; code that
  // shows one should hide the other.
  const Node body = Row({Stack({Stack({status}).As(objStatusBlockRoot),
                                Well(Paragraph().As(textMaterialDescription)).As(objMateiralDescription)})
                             .Grow(),
                         SideColumn().Width(230)})
                        .Gap(18);
  // Of the 1220 units of width, the picture takes 430 and the gap 16, which leaves 774 for the
  // panel. body is const, so it is copied before Grow is applied.
  return Stack({Row({sliding(View<PopupCardDetailCardBlock>().As(cardBlock), -120).Size(430, 602),
                     sliding(Panel(Column({head, Divider(), Node(body).Grow()}).Gap(8)), 120).Grow()})
                    .Gap(16)
                    .Size(1220, 660)
                    .As(content)
                    .Hidden()});
}

}  // namespace Lumo
