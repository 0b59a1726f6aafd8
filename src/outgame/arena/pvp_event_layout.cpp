// The cup and limited-arena screen in its two layouts and its popups of opponent information, rules and point
// details.
#include "outgame/arena/arena_standing_parts.h"
#include "outgame/arena/challenge_cup_rank_list_view.h"
#include "outgame/arena/challenge_cup_reward_list_view.h"
#include "outgame/arena/get_condition_cell_view.h"
#include "outgame/arena/pvp_event_controller.h"
#include "outgame/arena/pvp_event_info_view.h"
#include "outgame/arena/pvp_event_view.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_user_views.h"
#include "outgame/arena/pvp_utility.h"
#include "outgame/party/popups/rule_popups.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The opponent information.

Node PvpEventInfoView::Layout() {
  std::vector<Node> cards;
  // Taken by reference, so that the nodes are bound to the slot's own members, which SetCards
  // fills later; a copy would leave them unset.
  for (OpponentList& slot : opponentList) {
    cards.push_back(ArenaOpponentCard(slot.objOpponentBlock, slot.objCardIcon, slot.longTapView));
  }
  // The unit icon list starts hidden, although Initialize still hands it its units.
  Node cup =
      Column({View<PvpUserInfoView>().As(userInfoView), View<PvpUnitIconListView>().As(unitIconListView).Hidden()})
          .Gap(8)
          .As(objCupForm);
  // Lies in the same stack as the cup's form and starts hidden. The two are switched in opposite
  // directions by Initialize and SetLimitedArenaOpponentData, so that only one shows.
  Node limited = ArenaOpponentHead(imageUserIcon, textRanking, textName, userSymbolView, imageLimitedRankBg,
                                   imageLimitedRankNo, 88)
                     .Hidden()
                     .As(objLimitedForm);
  // The first three buttons belong to the challenge and the last to mere viewing; ShowOnlyClose
  // turns the former off and the latter on. The battle record is bound twice, once as the view
  // that takes the figures and once as the object that is hidden for the limited arena.
  return PopupBody(
      900, 0,
      Column({Heading("対戦相手"), Stack({cup, limited}),
              View<PvpUserBattleRecordView>().As(battleRecordView).As(objBattleResults),
              Row(std::move(cards)).Gap(12).Align(Anchor::Left).Height(kIconSize * 0.8f)})
          .Gap(14),
      {Button("対戦者更新")
           .Named("ChangeOpponent")
           .OnTap(this, &PvpEventInfoView::SetChangeOpponent)
           .As(objEnemyChangeButton),
       CloseButton("キャンセル").As(objCancelButton),
       PrimaryButton("挑戦する").Named("Challenge").OnTap(this, &PvpEventInfoView::GoNextScene).As(objOkButton),
       CloseButton("OK").As(objOkCloseButton)});
}

// The screen.

Node PvpEventView::Layout() {
  // The cup's standing.
  Node rank = Row({View<PvpRankParts>().As(rankParts).Width(170),
                   Column({ArenaStat("カップポイント", textAreaP), ArenaStat("累計ポイント", textAccumulationP),
                           ArenaStat("ランキング", textRanking)})
                       .Gap(6)
                       .Grow()})
                  .Gap(16)
                  .Height(120);
  // The texts are only bound here and get their figures when the view's data is set.
  Node record = ArenaRecord(textBattleNum, textWinNum, textLoseNum, textWinRange);
  // The lit and the unlit look of the bonus are bound apart, so that the view can switch between
  // them.
  Node bonus = ArenaStreakBonus(textBonus, textNeedWin, objBonusOn, objBonusOff);
  // The fixed widths of 160, 84 and 130 with three gaps of 10 take 404 of the panel's 600. The
  // bonus has to fit into the rest, less the paddings, so widening one part narrows its room. The
  // hint's 120 minutes are plain text and follow no data here.
  Node streak =
      Well(
          Row({Column({Caption("連勝数"), Hint("120分以内の勝利で継続")}).Gap(2).Width(160),
               Row({Number().FontSize(34).As(textWinContinue), Caption("連勝")}).Gap(6).Width(84),
               Row({Icon(Glyph::Clock, 24, Palette::Gold), Number().As(textWinContinueTime)}).Gap(6).Width(130), bonus})
              .Gap(10)
              .Padding(14, 6))
          .Height(76);
  std::vector<Node> rewards;
  for (int index = 0; index < kRewardSlots; ++index) {
    // The picture's holder and its long tap are bound in the same pass, so that both lists keep
    // the same order and one index serves both.
    rewards.push_back(
        LongTappable(Stack({}).As(rewardSlots)).As(rewardLongTaps).Size(kIconSize * 0.6f, kIconSize * 0.6f));
  }
  // Heading and row are bound as one object, so that hiding it when there is nothing to show
  // leaves no lone heading.
  Node nextReward =
      Column({Heading("次の累計ポイント報酬"), Row(std::move(rewards)).Gap(10).Align(Anchor::Left).Height(64)})
          .Gap(6)
          .As(objNextReward);
  // The button and its badge are stacked in a box of fixed size, which keeps the row from shifting
  // when the button changes its look or the badge goes. The empty hidden stack only gives
  // objRewardTime a node to be bound to.
  Node term =
      Row({Icon(Glyph::Clock, 26, Palette::Gold), Label().As(textRemainTime).Grow(),
           Stack({ArenaRewardButton(objRewardOn, objRewardOff, Hint().As(textRewardTime),
                                    Method(this, &PvpEventView::OnClickRewardGet))
                      .Named("RewardGet"),
                  Node(Badge()).At(Anchor::TopRight, 4, 4).As(objRewardBadge), Stack({}).Hidden().As(objRewardTime)})
               .Size(250, 48)})
          .Gap(10)
          .Height(48);
  // The lambda reads the controller at the tap and not while the layout is built, since the
  // controller is handed to the view from outside, by PvpEventController's layout.
  Node shop = ArenaMedalShop(imageShopIcon, textMedalNum, Guard([this] { controller->OnClickShopButton(); }));
  // ruleButton is the stack around the button, not the button itself, so that switching it off
  // takes the "UP" badge along. The badge starts hidden.
  Node links =
      Row({SmallButton("ランキング").OnTap(this, &PvpEventView::OnClickRanking),
           SmallButton("報酬一覧").OnTap(this, &PvpEventView::OnClickReward),
           Stack({SmallButton("ルール", Hue::Green).Named("Rule").OnTap(this, &PvpEventView::OnClickRuleButton),
                  Node(Badge("UP")).At(Anchor::TopRight, -4, -4).Hidden().As(objRuleBonus)})
               .As(ruleButton),
           Spacer(), shop})
          .Gap(10)
          .Height(48);
  // Grows to fill what the search button's row leaves of the right side. The figures' view and the
  // effect's empty holder share one stack, so that an effect lies over the figures.
  Node party =
      Panel(Column({Row({Heading("出撃パーティ").Grow(), SmallButton("パーティ編成")
                                                             .OnTap(this, &PvpEventView::OnClickPartyEdit)
                                                             .Named("PartyEdit")
                                                             .As(partyEditButton)})
                        .Height(44),
                    // In the middle of the room that a taller screen leaves, as the regular arena's.
                    Column({Stack({View<ArenaPartyStands>().As(partyStands), Stack({}).Hidden().As(objCupEffect)})})
                        .Align(Anchor::Center)
                        .Grow()})
                .Gap(6))
          .Grow();
  // The label is bound apart from the button, so that its wording can change without touching the
  // tap. Its height of 72 is that of the row it stands in below.
  Node search = Button(Label("対戦相手を探す").FontSize(28).Align(Anchor::Center).As(textSearch), Hue::Gold)
                    .Named("SearchEnemy")
                    .OnTap(this, &PvpEventView::OnClickSerachEnemy)
                    .As(searchButton)
                    .Size(360, 72);
  // Divider, term and links go in as a single column. Spread shares the spare height between its
  // parts, and given one by one the three would be pulled away from each other.
  Node standing =
      Panel(Spread({rank, record, streak, nextReward, Column({Divider(), term, links}).Gap(10)}, 10)).Width(600);
  // objCupRoot covers the cup's whole form and is the counterpart of objLimitedRoot; the view
  // shows one form by switching these two.
  Node cup = Row({FromLeft(standing), FromRight(Column({party, Row({Spacer(), search}).Height(72)}).Gap(12).Grow())})
                 .Gap(16)
                 .As(objCupRoot);

  // The limited arena's standing and the day.
  Node limitedRank =
      Row({Stack({View<PvpRankParts>().As(limitedRankParts).Width(150),
                  RankIcon(imageChampionBg, imageChampionNo, 56).At(Anchor::TopRight, 0, -4)})
               .Width(150)
               .As(objLimitedRankParts),
           Column({Row({ArenaStat("リーグ", textLeague), ArenaStat("ランキング", textLimitedRanking)}).Gap(8),
                   Row({ArenaStat("リミテッドアリーナP", textLimitedPoint)}),
                   Row({ArenaStat("勝利", textLimitedWin), ArenaStat("敗北", textLimitedLose)}).Gap(8)})
               .Gap(6)
               .Grow()})
          .Gap(12)
          .Height(140);
  // Told to players who take no part in the limited arena; it starts hidden, so the view has to
  // turn it on.
  Node confirm =
      Well(Message("リミテッドアリーナに参加していません。\n参加する方法はヘルプをご確認ください。").Padding(16, 10))
          .Hidden()
          .As(objConfirmGroup);
  Node times =
      Column({Label().As(textOpenTime), Row({Icon(Glyph::Clock, 24, Palette::Gold), Label().As(textTimeLimit)}).Gap(6)})
          .Gap(6);
  // The stack around the button's lit and unlit look is what rewardReceiptButton stands for, so
  // both go together, while objRewardMessage hides the date beside it by itself.
  Node reward = Row({Stack({ArenaRewardButton(objLimitedRewardOn, objLimitedRewardOff, Hint("報酬受け取り"),
                                              Method(this, &PvpEventView::OnClickLimitedArenaRewardGet))
                                .Named("LimitedRewardGet")
                                .As(rewardReceiptButton)})
                         .Size(230, 48),
                     Row({Hint().As(textLimitedRewardDate)}).As(objRewardMessage).Grow()})
                    .Gap(10)
                    .Height(48);
  // Three of the four buttons are bound, so that the view can switch them one by one; the ranking
  // button has no binding and stays as it is.
  Node limitedLinks = Row({SmallButton("ランキング").OnTap(this, &PvpEventView::OnClickLimitedArenaRanking),
                           SmallButton("報酬一覧")
                               .Named("LimitedRewardList")
                               .OnTap(this, &PvpEventView::OnClickLimitedArenaReward)
                               .As(limitedRewardButton),
                           SmallButton("ルール", Hue::Green)
                               .Named("LimitedRule")
                               .OnTap(this, &PvpEventView::OnClickLimitedArenaRule)
                               .As(limitedRuleButton),
                           SmallButton("防衛P詳細")
                               .Named("PointDetail")
                               .OnTap(this, &PvpEventView::OnClickLimitedArenaPointDetail)
                               .As(pointButton)})
                          .Gap(10)
                          .Height(48);
  // As tall as the day's list beside it, down to the sortie's row, with its parts spread over the height: on a taller
  // screen a panel as tall as what it holds left the lower half of its side empty.
  Node limitedStanding =
      Column(
          {Panel(Spread({limitedRank, confirm, times, Column({Divider(), reward, limitedLinks}).Gap(10)}, 10)).Grow(),
           Stack().Height(84)})
          .Width(560);
  std::vector<Node> rows;
  for (int index = 0; index < kLimitedDecks; ++index) {
    // A reference, so that the nodes below are bound to the view's own row. battleRows needs at
    // least kLimitedDecks entries, as the index is not checked.
    BattleRow& row = battleRows[index];
    // Both tags lie on the same spot of 80 by 32 and are bound apart, so that the view can show
    // either one or neither without the row moving. Each is built visible.
    const auto marks = [](Ref<SceneObject>& win, Ref<SceneObject>& lose) {
      return Stack({Tag("WIN", Hue::Gold).As(win), Tag("LOSE", Hue::Blue).As(lose)}).Size(80, 32);
    };
    // Titles and node names count from 1, the handlers from 0: the first row is "Offence1" and its
    // taps pass 0. The index is captured by value, as the loop's variable is gone by the time of a
    // tap. The picture and the edit button lead to the same handler. On the opponent's side an
    // empty pressable lies last in the stack, above the icon, and so takes the tap for the whole
    // picture.
    rows.push_back(
        Cell(Row({Title(std::to_string(index + 1)).Width(36),
                  // The party's leader shows over the plus of an empty party.
                  Pressable(Stack({Image(Art::Well()), Icon(Glyph::Plus, 36).At(Anchor::Center),
                                   Stack({}).Scale(0.7f).As(row.offenceIcon)}))
                      .Named("Offence" + std::to_string(index + 1))
                      .OnTap(Guard([this, index] { OnClickLimitedArenaOffence(index); }))
                      .As(row.offenceButton)
                      .Size(kIconSize * 0.7f, kIconSize * 0.7f),
                  SmallButton("編成")
                      .Named("EditOffence" + std::to_string(index + 1))
                      .OnTap(Guard([this, index] { OnClickLimitedArenaOffence(index); }))
                      .As(row.offenceEditButton)
                      .Width(72),
                  marks(row.playerWin, row.playerLose), Title("VS").Grow(), marks(row.opponentWin, row.opponentLose),
                  Stack({Image(Art::Well()), Stack({}).Scale(0.7f).As(row.opponentIcon),
                         Pressable(Stack({}))
                             .Named("Opponent" + std::to_string(index + 1))
                             .OnTap(Guard([this, index] { OnClickLimitedOpponentBtn(index); }))
                             .As(row.opponentButton)})
                      .Size(kIconSize * 0.7f, kIconSize * 0.7f)})
                 .Gap(12)
                 .Padding(12, 4))
            .Height(kIconSize * 0.7f + 12)
            .Grow());
  }
  // Both defence buttons call the handler of the offence rows, with the defence deck's number in
  // place of a row index. They are bound apart, so that the view can offer the one or the other.
  // The rows are moved into the panel here, so the vector must not be used afterwards.
  Node day =
      Panel(Column({Row({Heading("本日の対戦").Grow(),
                         SmallButton("防衛編成")
                             .Named("DefenceSetting")
                             .OnTap(Guard([this] { OnClickLimitedArenaOffence(PvpUtility::DefenceDefaultDeckNum); }))
                             .As(defencePartySetButton),
                         SmallButton("防衛パーティ")
                             .Named("DefenceParty")
                             .OnTap(Guard([this] { OnClickLimitedArenaOffence(PvpUtility::DefenceDefaultDeckNum); }))
                             .As(limitedPartyEditButton)})
                        .Gap(10)
                        .Height(44),
                    // The day's parties share the panel's height, however tall the screen.
                    Column(std::move(rows)).Gap(8).Grow().As(objDeckParts)})
                .Gap(8))
          .Grow();
  // One button bound under two names; whatever is done through the one shows on the other.
  Node sortie = Stack({Button(Label("出撃").FontSize(28).Align(Anchor::Center), Hue::Gold)
                           .Named("Sortie")
                           .OnTap(this, &PvpEventView::OnclickLimitedBattleStart)
                           .As(ButtonBattle)
                           .As(limitedArenaBattleButton)})
                    .Size(300, 72);
  // The sortie's row of 72 and the gap of 12 make up the 84 that limitedStanding leaves empty at
  // its foot, so that the panels on both sides end at the same height. Change these numbers
  // together. The form starts hidden, as the cup's is the one shown at first.
  Node limited =
      Row({FromLeft(limitedStanding), FromRight(Column({day, Row({Spacer(), sortie}).Height(72)}).Gap(12).Grow())})
          .Gap(16)
          .Hidden()
          .As(objLimitedRoot);
  // The two forms lie on top of each other and fill the same room, so one of them has to be hidden
  // at any time.
  return Stack({cup, limited});
}

// A row of fixed height: the points keep 100 at the right, and the condition's text takes the
// remaining width.
Node GetConditionCellView::Layout() {
  return Cell(Row({Label().As(conditionText).Grow(), Number().As(pointText).Width(100)}).Gap(12).Padding(14, 4))
      .Height(52);
}

// Puts the view and all its popups on one page, ties the view and the opponent popup back to this
// controller, and, once everything is built, hands the view the popups it opens itself.
Node PvpEventController::Layout() {
  // Carries no number, since the cup's id is known only from the server's answer.
  // ChallengeCupLoading then sets the header itself, so that cup 12 reads "第12回 闘技場".
  headeName = "闘技場";
  UseBackground("bg_ruins");
  // The rows are made anew under their own column at each fill, beside the text that says there are none.
  Node pointDetail = PopupBody(760, 420,
                               Scroll(Column({Hint("防衛ポイントはまだありません。").As(notExistPointText),
                                              Column({}).Gap(8).As(pointDetailContent)})),
                               {CloseButton()});
  Node limitedRule = View<PopupLimitedArenaRuleView>().As(popupLimitedArenaRuleView);
  // The shop button and the challenge button call through these back references, so both have to
  // be set here for their taps to reach the controller.
  return Page(View<PvpEventView>().As(view).Set<PvpEventView>([this](PvpEventView& v) { v.controller = this; }),
              {View<PvpOpponentSelectView>().As(opponentSelectView),
               View<PvpEventInfoView>().As(infoView).Set<PvpEventInfoView>(
                   [this](PvpEventInfoView& v) { v.pvpController = this; }),
               View<PopupRuleView>().As(popupRuleView), limitedRule, View<ChallengeCupRankListView>().As(rankListView),
               View<ChallengeCupRewardListView>().As(rewardListView),
               View<LimitedArenaRewardListView>().As(limitedArenaRewardListView),
               View<UseItemPopupView>().As(popupUseItem), pointDetail.As(pointDetailPopup)})
      .Then(Guard([this] {
        // These references are filled only when the nodes above have been built. Copied earlier,
        // while the page was being described, they would still be empty.
        view->ruleLimitedArenaPopup = popupLimitedArenaRuleView->Object();
        view->popupLimitedArenaRuleView = popupLimitedArenaRuleView;
        view->pointDetailPopup = pointDetailPopup;
        // The view gets the inner column and the text separately, so that it can clear and refill
        // the rows without removing the text.
        view->BindPointDetail(pointDetailContent, notExistPointText);
      }));
}

}  // namespace Lumo
