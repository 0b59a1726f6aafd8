// The blocks of a player that the arena popups share, and the popup in which the player chooses an opponent.
#include "outgame/arena/arena_standing_parts.h"
#include "outgame/arena/pvp_opponent_select_view.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_user_views.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Half of kIconSize, to match the Scale(0.5f) on iconParent in PvpUnitIconListView. The two have
// to change together, or the icons no longer fill their places.
constexpr float kUnitIcon = kIconSize * 0.5f;

}  // namespace

// The blocks of a player.

Node PvpUserInfoView::Layout() {
  // The inner column takes 32 + 4 + 26 = 62 of the block's height of 66, so a taller line here
  // needs a taller block, and with it room in the rows that hold this view.
  return Row({Image().Size(64, 64).As(imageUserIcon),
              Column({Row({Title().As(textRanking).Width(80), Label().Bold().Plain().As(textName).Grow()})
                          .Gap(8)
                          .Height(32),
                      // The label keeps the room of its two letters: left to share, it shrank to a third of their size.
                      Row({View<UserSymbolView>().As(userSymbolView).Width(160), Caption("戦力").Width(40),
                           Number().As(textPartyStrength).Width(80)})
                          .Gap(6)
                          .Height(26)})
                  .Gap(4)
                  .Grow(),
              View<PvpRankParts>().As(rankParts).Width(100)})
      .Gap(10)
      .Height(66);
}

// Each stat pairs a caption with the field that shows its value, so the order can change without
// touching the code that fills the fields.
Node PvpUserBattleRecordView::Layout() {
  return Row({ArenaStat("ポイント", textBattlePoint), ArenaStat("バトル数", textBattleCount),
              ArenaStat("勝利", textWinCount), ArenaStat("敗北", textLoseCount), ArenaStat("勝率", textWinRate),
              ArenaStat("連勝", textWinContinue)})
      .Gap(8)
      .Height(40);
}

Node PvpUnitIconListView::Layout() {
  std::vector<Node> places;
  // The loop takes each place by reference because the As calls bind nodes to the fields of that
  // very element. With a copy, the elements of unitIcons would stay unbound. The icon itself is
  // not made here: iconParent is an empty stack that waits for it.
  for (UnitIconViewObject& place : unitIcons) {
    places.push_back(LongTappable(Stack({Image(Art::Well()), Stack({}).Scale(0.5f).As(place.iconParent)}))
                         .As(place.longTap)
                         .Size(kUnitIcon, kUnitIcon)
                         .As(place.unitRoot));
  }
  // The width counts a gap of 8 for every icon, the last one included. A row of n icons has just n
  // - 1 gaps, so 8 units are left over, and the icons are aligned to the left.
  return Row(std::move(places))
      .Gap(8)
      .Align(Anchor::Left)
      .Size(PvpUnitIconListView::kUnitIcons * (kUnitIcon + 8), kUnitIcon);
}

// The opponent choice.

Node PvpOpponentSelectViewElement::Layout() {
  // One opponent's row, made of the same two player blocks as the player's own row at the top of
  // the popup. The button calls this element and not the popup, so the element itself has to know
  // which opponent it shows.
  return Cell(
             Row({View<PvpUserInfoView>().As(userInfoView).Width(480), View<PvpUnitIconListView>().As(unitIconListView),
                  Column({Row({Caption("獲得予定P"),
                               Number().FontSize(28).TextColor(Palette::Gold).As(estimationWinPointLabel)})
                              .Gap(6)
                              .Height(34),
                          SmallButton("選択", Hue::Gold)
                              .Named("SelectOpponent")
                              .OnTap(this, &PvpOpponentSelectViewElement::OnClickSelect)})
                      .Gap(4)
                      .Width(170)})
                 .Gap(12)
                 .Padding(12, 4))
      .Height(92);
}

Node PvpOpponentSelectView::Layout() {
  std::vector<Node> opponents;
  // All rows are bound to the one list elements. Their names count from 1 while the index counts
  // from 0, so index 0 becomes "Opponent1".
  for (int index = 0; index < kOpponents; ++index)
    opponents.push_back(
        View<PvpOpponentSelectViewElement>().As(elements).Named("Opponent" + std::to_string(index + 1)));
  // The player's own block has the same width of 480 as in the opponents' rows, which keeps the
  // two easy to compare. The renew button asks for other opponents, and CloseButton leaves without
  // a choice.
  return PopupBody(
      1180, 0,
      Column(
          {Row({View<PvpUserInfoView>().As(userInfoView).Width(480), View<PvpUnitIconListView>().As(unitIconListView)})
               .Gap(12)
               .Height(kUnitIcon + 6),
           View<PvpUserBattleRecordView>().As(battleRecordView), Divider(), Heading("対戦相手を選択してください"),
           Column(std::move(opponents)).Gap(6)})
          .Gap(6),
      {Button("対戦者更新").Named("RenewOpponents").OnTap(this, &PvpOpponentSelectView::OnRequestChangeOpponents),
       CloseButton()});
}

}  // namespace Lumo
