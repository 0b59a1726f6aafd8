// The regular arena screen: the player's standing on the left, the arena party and the ways on at the right; the
// opponent popup; the battle points' refill question; the rank icon part.
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/arena/arena_standing_parts.h"
#include "outgame/arena/pvp_bp_confirm_view.h"
#include "outgame/arena/pvp_controller.h"
#include "outgame/arena/pvp_info_view.h"
#include "outgame/arena/pvp_rank_list_view.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_reward_list_view.h"
#include "outgame/arena/pvp_view.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/scroll/list_scroll_view_loop.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Both the icon's edge and the height of the row around it, so the two change together.
constexpr float kRankIcon = 112;
constexpr float kFadeSeconds = 2.4f;

// Shows the group, holds it and lets it go again; its end hands over to the other group.
TweenOptions Alternating(Callback<> onEnd) {
  // The keys are fractions of the duration. With kFadeSeconds at 2.4, the group is fully visible
  // from 0.36 s to 2.04 s and gone at 2.4 s. It starts and ends at 0, so two groups in the same
  // place can take turns without a jump.
  return {.curve = AnimationCurve({{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}}),
          .manual = true,
          .ignoreTimeScale = true,
          .onFinished = std::move(onEnd)};
}

}  // namespace

Node PvpRankParts::Layout() {
  return Row({Image().Fitted(Fit::Contain).Size(56, 56).As(rankIcon), Label().As(rankLabel)}).Gap(8);
}

// Builds each section as a local node and joins them only at the end, into a fixed standing panel
// and a side column that takes the remaining width. As ties a node to the member through which the
// view's setters reach it later, so a node dropped here leaves its member without a target.
Node PvpView::Layout() {
  // The limited arena's smaller icon, 56 against 112, lies over the top right corner of the
  // regular one and takes no room of its own in the row.
  Node rank =
      Row({Stack({RankIcon(imageRankBg, imageRankNo, kRankIcon),
                  RankIcon(imageLimitedArenaRankBg, imageLimitedArenaRankNo, 56).At(Anchor::TopRight, 8, -4)})
               .Size(kRankIcon, kRankIcon),
           Column({ArenaStat("アリーナポイント", textAreaP), ArenaStat("ランキング", textRanking)}).Gap(8).Grow()})
          .Gap(16)
          .Height(kRankIcon);
  Node record = ArenaRecord(textBattleNum, textWinNum, textLoseNum, textWinRange);
  // The win count and the time left share one 170 by 50 box. The time group begins at opacity 0,
  // so the two do not overlap before the first fade; each fade then reports its end to EndAnim.
  Node streakValue = Stack({Row({Number().FontSize(34).As(textWinContinue), Caption("連勝")})
                                .Gap(6)
                                .Align(Anchor::Center)
                                .As(objCountGroup)
                                .Do(Fading(0, 1, kFadeSeconds, Alternating(Guard([this] { EndAnim(); })))),
                            Row({Icon(Glyph::Clock, 26, Palette::Gold), Number().FontSize(30).As(textWinContinueTime)})
                                .Gap(6)
                                .Align(Anchor::Center)
                                .Opacity(0)
                                .As(objTimeGroup)
                                .Do(Fading(0, 1, kFadeSeconds, Alternating(Guard([this] { EndAnim(); }))))})
                         .Size(170, 50);
  Node bonus = ArenaStreakBonus(textBonus, textNeedWin, objBonusOn, objBonusOff);
  Node streak =
      Well(Row({Column({Caption("連勝数"), Hint("60分以内の勝利で継続")}).Gap(2).Width(190), streakValue, bonus})
               .Gap(12)
               .Padding(14, 6))
          .Height(76);
  // Each pass binds to the same two members, which gather the slots and their long taps in the
  // same order; one index must fit both. The node names count from 1, so index 0 is "NextReward1".
  std::vector<Node> rewards;
  for (int index = 0; index < kRewardSlots; ++index) {
    rewards.push_back(LongTappable(Stack({}).As(rewardSlots))
                          .As(rewardLongTaps)
                          .Named("NextReward" + std::to_string(index + 1))
                          .Size(kIconSize * 0.6f, kIconSize * 0.6f));
  }
  // Heading and slots are bound as one group, so that hiding objNextRank leaves no heading above
  // an empty row.
  Node nextRank = Column({Heading("次のランク報酬"), Row(std::move(rewards)).Gap(10).Align(Anchor::Left).Height(64)})
                      .Gap(6)
                      .As(objNextRank);

  Node party = Panel(Column({Row({Heading("出撃パーティ").Grow(), SmallButton("パーティ編成")
                                                                      .OnTap(this, &PvpView::OnClickPartyEdit)
                                                                      .Named("PartyEdit")
                                                                      .As(imagePartyEditButton)})
                                 .Height(44),
                             // In the middle of the room that a taller screen leaves.
                             Column({View<ArenaPartyStands>().As(partyStands)}).Align(Anchor::Center).Grow()})
                         .Gap(6))
                   .Grow();
  // The badge is laid over the reward button as its sibling, not inside its on or off state, so
  // objRewardTime can be switched independently of them.
  Node term = Row({Icon(Glyph::Clock, 26, Palette::Gold), Label().As(textRemainTime).Grow(),
                   Stack({ArenaRewardButton(objRewardOn, objRewardOff, Hint().As(textRewardTime),
                                            Method(this, &PvpView::OnClickRewardGet))
                              .Named("RewardGet"),
                          Node(Badge()).At(Anchor::TopRight, 4, 4).As(objRewardTime)})
                       .Size(250, 48)})
                  .Gap(10)
                  .Height(48);
  // This handler, like the movie button's below, reads `controller` when tapped, not while the
  // layout is built, so the member need only be set by then.
  Node shop = ArenaMedalShop(imageShopIcon, textMedalNum, Guard([this] { controller->OnClickShopButton(); }));
  Node links =
      Row({SmallButton("ランキング").OnTap(this, &PvpView::OnClickRanking),
           SmallButton("報酬一覧").OnTap(this, &PvpView::OnClickReward),
           SmallButton("遊び方", Hue::Green).OnTap(Guard([this] { controller->OnClickMoviePlay(); })), Spacer(), shop})
          .Gap(10)
          .Height(48);
  // Label and button are bound separately, so the text can change without touching the button.
  // After a failed matching the button is greyed but stays in place, since the matching still
  // answers a tap with a message.
  Node search = Button(Label("対戦相手を探す").FontSize(28).Align(Anchor::Center).As(textSearch), Hue::Gold)
                    .Named("SearchEnemy")
                    .OnTap(this, &PvpView::OnClickSerachEnemy)
                    .As(imageSearchButton)
                    .Size(360, 72);
  // The divider, term and links form one column, so Spread treats them as a single block and keeps
  // them together when it shares out the height.
  Node standing =
      Panel(Spread({rank, record, streak, nextRank, Column({Divider(), term, links}).Gap(12)}, 12)).Width(600);
  // The party panel grows into whatever height the 72 of the search row leaves; the spacer pushes
  // the button to the right edge.
  Node side = Column({party, Row({Spacer(), search}).Height(72)}).Gap(12).Grow();
  return Row({FromLeft(standing), FromRight(side)}).Gap(16);
}

// The main view and the opponent popup each get a pointer back to this controller, which their
// handlers use directly; without it the first tap that needs the controller would fail. The popups
// are bound here so that other code, such as the matching, can fill and open them.
Node PvpController::Layout() {
  headeName = "闘技場";
  explainText = "全国のプレイヤーと対戦することができます。";
  UseBackground("bg_ruins");
  return Page(
      View<PvpView>().As(view).Set<PvpView>([this](PvpView& v) { v.controller = this; }),
      {View<PvpInfoView>().As(pvpInfoPopup).Set<PvpInfoView>([this](PvpInfoView& v) { v.pvpController = this; }),
       View<PvpRankListView>().As(popupRankingView), View<PvpRewardListView>().As(popupReardListView),
       View<UseItemPopupView>().As(popupUseItem)});
}

// The slots are taken by reference so that the parts land in opponentList itself, where setUnit
// looks for them; a copy would leave the list's own members unset.
Node PvpInfoView::Layout() {
  std::vector<Node> cards;
  for (OpponentList& slot : opponentList) {
    cards.push_back(ArenaOpponentCard(slot.objOpponentBlock, slot.objCardIcon, slot.longTapView));
  }
  Node who = ArenaOpponentHead(imageUserIcon, textRanking, textName, userSymbolView, imageRankBg, imageRankNo, 96);
  Node record =
      Row({ArenaStat("バトル数", textBattleNum), ArenaStat("勝利", textWinNum), ArenaStat("敗北", textLoseNum),
           ArenaStat("勝率", textWinRange), ArenaStat("連勝", textWinContinue)})
          .Gap(8);
  Node formation = Row({Stat("ポイント", Number().As(textPoint)).Width(300), Caption("陣形"),
                        Label().As(textFormationName).Grow(), Label().As(textFormationLevel)})
                       .Gap(12)
                       .Height(40);
  // All four buttons are built, though they are not meant to show together: SetOpponentData leaves
  // either the first three or the last one active.
  return PopupBody(
      900, 0,
      Column({Heading("対戦相手"), who, record, formation,
              Row(std::move(cards)).Gap(12).Align(Anchor::Left).Height(kIconSize * 0.8f)})
          .Gap(14),
      {Button("対戦者更新").Named("ChangeOpponent").OnTap(this, &PvpInfoView::ChangeEnemy).As(objEnemyChangeButton),
       CloseButton("キャンセル").As(objCancelButton),
       PrimaryButton("挑戦する").Named("Challenge").OnTap(this, &PvpInfoView::GoNextScene).As(objOkButton),
       CloseButton("OK").As(objOkCloseButton)});
}

// OK is wrapped in Closing and also runs OnClickOk. The legal notice's button sits in the body
// without that wrapping, apart from the two answers to the question.
Node PvpBpConfirmView::Layout() {
  return PopupBody(
      640, 0,
      Column({Message().As(text), Row({SmallButton("特定商取引法に基づく表示", Hue::Dark)
                                           .Named("Law")
                                           .OnTap(this, &PvpBpConfirmView::OnClickSpecifiedCommercialTransactions)})
                                      .Align(Anchor::Center)})
          .Gap(14),
      {CloseButton("キャンセル"), Closing(PrimaryButton("OK").Named("OK").OnTap(this, &PvpBpConfirmView::OnClickOk))});
}

// The members in braces are matched by position, so their order has to follow what ArenaRankRow
// expects; swapping two of the same type would still compile and show the values in each other's
// place.
Node PvpRankEle::Layout() {
  return ArenaRankRow(
      {textRanking, objCardCover, imageUserIcon, textName, textLevel, userSymbolView, imageRankBg, imageRankNo},
      Stat("ポイント", Number().As(textPoint)));
}

// The past list is switched through its parent, the column that also holds the term drop-down and
// the hint. That column starts hidden, so activating the list alone would show nothing.
Node PvpRankListView::Layout() {
  const auto showPast = [this](bool isPast) {
    scrollCurrent->Object()->SetActive(!isPast);
    scrollPast->Object()->Parent()->SetActive(isPast);
  };
  return PopupBody(
      960, 560,
      Column({Tabs({Tab("今回のランキング").On(true).As(toggleRanking).OnToggle(Guard([showPast](bool isOn) {
                      // Changing tabs can also report the tab that goes off; only the one going on
                      // may act, or the two handlers could undo each other. showPast is captured
                      // by copy, as the local is gone once Layout returns.
                      if (isOn) showPast(false);
                    })),
                    Tab("過去のランキング").Named("PastTab").OnToggle(Guard([this, showPast](bool isOn) {
                      // The past panel is switched on before OnClickPastTab runs, and that call is
                      // repeated each time the tab is turned on, not just the first time.
                      if (!isOn) return;
                      showPast(true);
                      OnClickPastTab();
                    }))}),
              Stack({LoopList().As(scrollCurrent), Column({Row({DropDown().Named("PastTerm").As(pastList).Width(260),
                                                                Hint("過去のランキングはありません。").As(objPastNone)})
                                                               .Height(48),
                                                           LoopList().As(scrollPast).Grow()})
                                                       .Gap(8)
                                                       .Hidden()})
                  .Grow()})
          .Gap(10),
      {CloseButton()});
}

// One cell serves both reward lists: the rank block and the order title share the same 300 wide
// area, as objListRank and objListOrder, and the one not wanted has to be hidden.
Node PvpRewardEle::Layout() {
  std::vector<Node> rewards;
  for (int slot = 0; slot < kRewardSlots; ++slot) {
    // The content's scale and the box's size use the same 0.7; changing one alone would make the
    // icon spill over or float in its box.
    rewards.push_back(
        LongTappable(Stack({}).Scale(0.7f).As(objCoverItem)).As(longTaps).Size(kIconSize * 0.7f, kIconSize * 0.7f));
  }
  // The two captions lie on top of each other above the points, so only one of them should be
  // active at a time.
  Node rank = Row({RankIcon(imageRankBg, imageRankNo, 64),
                   Column({Stack({Caption("昇格ポイント").As(ObjtextArenaP), Caption("最高ランク").As(ObjtextMaster)}),
                           Number().As(textArenaP)})
                       .Gap(2)
                       .Grow()})
                  .Gap(12)
                  .As(objListRank);
  // The title is bound twice, as a text to write and as an object to switch. The height follows
  // the icon box plus 16: an icon size of 100 would give a box of 70 and a cell of 86.
  return Cell(Row({Stack({rank, Title().As(textOrder).As(objListOrder)}).Width(300),
                   Row(std::move(rewards)).Gap(10).Align(Anchor::Left).Grow()})
                  .Gap(16)
                  .Padding(14, 4))
      .Height(kIconSize * 0.7f + 16);
}

// Unlike the ranking popup, each list here is a direct child of the stack, so its own object is
// switched. The order list starts hidden to agree with the rank tab, which starts on.
Node PvpRewardListView::Layout() {
  const auto show = [this](bool isRank) {
    scrolLoopRank->Object()->SetActive(isRank);
    scrolLoopOrder->Object()->SetActive(!isRank);
  };
  return PopupBody(960, 560,
                   Column({Tabs({Tab("ランク報酬").On(true).As(toggleRank).OnToggle(Guard([show](bool isOn) {
                                   // Ignoring the off report matters here too: acting on it would
                                   // bring back the list the player has just left.
                                   if (isOn) show(true);
                                 })),
                                 Tab("ランキング報酬").Named("OrderTab").OnToggle(Guard([show](bool isOn) {
                                   if (isOn) show(false);
                                 }))}),
                           Stack({LoopList().As(scrolLoopRank), LoopList().As(scrolLoopOrder).Hidden()}).Grow()})
                       .Gap(10),
                   {CloseButton()});
}

}  // namespace Lumo
