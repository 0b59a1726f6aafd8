/*
 * Builds the node trees of the screen that picks the support members: the page, the card grid with
 * its side panel, the cells and the bonus popup. As binds nodes to the members that the
 * controllers write to later, and the buttons are tied to the list controller's click methods. The
 * popup is part of the tree from the start, hidden, and is filled when the bonus button is tapped.
 */
#include "core/constants/common_const.h"
#include "engine/ui/ui_text.h"
#include "outgame/party/ex_card/ex_card_damage_bonus_list.h"
#include "outgame/party/ex_card/ex_card_select_controller.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node ExCardSelectBaseController::Layout() {
  UseBackground("bg_town");
  return Page(View<ExCardSelectController>().As(list));
}

Node ExCardSelectController::Layout() {
  const Node side = Column({Heading("支援効果"), Well(Paragraph().As(textPartyEffect)).Height(130),
                            Button(Glyph::Info, "ボーナス").OnTap(this, &ExCardSelectController::OnClickBonus),
                            Spacer(), Stat("所持数", Number().As(textCardNum)),
                            Button("リセット", Hue::Red).OnTap(this, &ExCardSelectController::OnClickReset),
                            Button("決定", Hue::Gold).Height(80).OnTap(this, &ExCardSelectController::OnClickSave)})
                        .Gap(10);
  return Row({FromLeft(Panel(CardGrid(View<ExCardListPrefab>(), 7, {kIconSize, kIconSize}))).Grow(),
              FromRight(Panel(side)).Width(330),
              Stack({View<ExCardDamageBonusListController>().As(damageBonusList)}).Hidden()})
      .Gap(12);
}

// Both markers start hidden; SetUI shows the number block for a chosen card and the tag for number
// 1 only.
Node ExCardListPrefab::Layout() {
  return LongTappable(
             Stack({View<CardIconBaseView>().As(cardIcon),
                    Stack({Selection(), Title().FontSize(48).As(textSelectNum)}).As(objSelectNumBlock).Hidden(),
                    Tag(CommonConst::EX_ATTACK_NAME, Hue::Red).At(Anchor::TopRight).As(objExAttack).Hidden()}))
      .As(longTapView);
}

// One node is bound twice, as longTapView for the tap action and as cover.
Node ExCardCoverPrefab::Layout() { return LongTappable(IconSlot()).As(longTapView).As(cover); }

Node ExCardDamageBonusListItem::Layout() {
  // text refers to the member, so As binds the member itself and not a copy.
  const auto cell = [](Ref<UiText>& text) { return Label().Bold().Align(Anchor::Center).As(text).Width(100).Grow(); };
  return Row({cell(textCount), cell(textLevel70), cell(textSameCharacter), cell(textSameSerial)})
      .Height(44)
      .Background(Art::Well());
}

Node ExCardDamageCorrectionListItem::Layout() {
  return Row({Icon(Glyph::Right, 22, Palette::Gold).As(activeSymbol), Label().As(textSummary).Grow()})
      .Gap(8)
      .Padding(10, 0)
      .Height(44)
      .Align(Anchor::Left)
      .Background(Art::Well());
}

Node ExCardDamageBonusListController::Layout() {
  Node titles = Row();
  // Same order and same width rule as the cells of ExCardDamageBonusListItem, so each title stands
  // above its column; a change to one needs the other.
  for (const char* title : {"人数", "Lv.70以上", "同キャラ", "同カード"})
    titles.Add(Caption(title).Align(Anchor::Center).Width(100).Grow());
  // The two row containers start empty; ListBonuses and ListCorrections put the rows in.
  return PopupBody(1000, 500,
                   Column({Row({Column({Heading("編成ボーナス"), titles, Column().Gap(4).As(bonusRows)}).Gap(6).Grow(),
                                Column({Heading("絆レベル補正"), Caption().As(textTotalExpertLevel),
                                        Column().Gap(4).As(correctionRows)})
                                    .Gap(6)
                                    .Width(380)})
                               .Gap(24)
                               .Grow(),
                           Stat("援技ダメージ増加", Number().As(textRate))})
                       .Gap(10));
}

}  // namespace Lumo
