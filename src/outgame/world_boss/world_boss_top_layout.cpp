// The world-boss top: the carousel of labyrinths on the left, the centred one's panel on the right.
#include "core/constants/common_const.h"
#include "engine/ui/ui_text.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "outgame/world_boss/world_boss_top_controller.h"
#include "outgame/world_boss/world_boss_top_popup_ranking_list.h"
#include "outgame/world_boss/world_boss_top_popup_reward_list.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// The number of slots that ChallengeMarks builds, so lit and empty each gather five references,
// and the same index in both means the same slot.
constexpr int kMarks = 5;
constexpr float kPictureHeight = 220;  // what a 16:9 screen leaves the labyrinth's picture beside the panel's rows
constexpr float kTallHeight = 700;     // the panel's height from which the picture takes what the rows leave

// A day's challenge: a lit mark, or the empty one behind it.
Node ChallengeMarks(std::vector<Ref<SceneObject>>& lit, std::vector<Ref<SceneObject>>& empty, float size) {
  std::vector<Node> marks;
  for (int index = 0; index < kMarks; ++index) {
    // The disc comes first in the stack and so lies behind the sword. Hiding the lit sword of a
    // slot uncovers its empty disc, and the row keeps its width because the stack has a fixed
    // size.
    marks.push_back(Stack({Image(Art::Disc()).Tint(Palette::Night).Inset(2).As(empty),
                           Icon(Glyph::Sword, size, Palette::Gold).At(Anchor::Center).As(lit)})
                        .Size(size, size));
  }
  // With gaps of 6, five marks of 22 take 5 x 22 + 4 x 6 = 134, which fits the card's box of 150.
  // Marks of 26 take 154 in the panel, where the row grows to the free width instead.
  return Row(std::move(marks)).Gap(6).Align(Anchor::Left);
}

}  // namespace

Node WorldBossListPrefab::Layout() {
  // The order of the children is the drawing order: the lock's veil covers the picture, while the
  // name, the tag and the marks stay readable above it. The tag and the box of marks are both
  // bound to objOpenBlocks, so code that switches that list shows or hides them together.
  Node card = Stack({Postcard(imageIcon),
                     Stack({Image(Art::Rounded()).Tint(Palette::Veil).Inset(5),
                            Icon(Glyph::Lock, 64, Palette::Gold).At(Anchor::Center, 0, 24),
                            Small().Align(Anchor::Center).Dock(Edge::Bottom, 50).As(textLockText)})
                         .As(objLock),
                     Title().Height(50).Dock(Edge::Bottom, 8).As(textWorldBossId),
                     Tag("開催中", Hue::Gold).At(Anchor::TopLeft, 14, -14).As(objOpenBlocks),
                     Stack({ChallengeMarks(objArrayUnderWayIcon, objArrayUnderWayiconBg, 22)})
                         .Size(150, 26)
                         .At(Anchor::TopRight, -14, -14)
                         .As(objOpenBlocks)});
  // The card is 400 wide inside a cell of 420, which leaves 20 between neighbouring cards. The
  // carousel scrolls by these cells, and a tap reaches WorldBossView::OnClickList, which decides
  // between centring and opening.
  return Stack({Pressable(card).OnTap(this, &WorldBossListPrefab::OnClick).Size(400, 300)}).Width(420);
}

Node WorldBossInfoView::Layout() {
  // The value comes in by reference so that As binds the label to the panel's own field; a copy
  // would leave that field empty.
  const auto stat = [](std::string name, Ref<UiText>& value) {
    return Stat(std::move(name), Number().As(value)).Grow();
  };
  const Node times = Row({Icon(Glyph::Clock, 24, Palette::Gold), Caption("終了まで"), Label().As(textCloseTime).Grow()})
                         .Gap(8)
                         .Height(32)
                         .As(objCloseTime);
  // This row has the height of the closing-time row, 32, so showing one in place of the other does
  // not move the rows below. The message tells the player that the party can still be edited
  // outside the challenge period.
  const Node closed =
      Row({Icon(Glyph::Lock, 24, Palette::Muted), Hint("現在は挑戦期間外です。パーティの編成ができます。")})
          .Gap(8)
          .Height(32)
          .As(closeTimeObjects);
  // The badge starts hidden and lies over the button's corner, outside the button's own node, so
  // it can be switched without touching the button. The tap handler reads sceneView when it runs,
  // not when the layout is built; WorldBossView::Layout sets that pointer on the finished panel.
  const Node treasure = Stack({Button(Glyph::Gift, "宝物庫", Hue::Violet)
                                   .OnTap(Guard([this] { sceneView->OnClickToTreasureBox(); }))
                                   .Width(190),
                               Badge().At(Anchor::TopRight, 6, 10).As(objTreasureBadgeIcon).Hidden()})
                            .Width(190);
  // The picture is fitted to cover its frame and can be larger than it, hence the clip. The frame
  // is bound as picture because OnSizeChanged later replaces its fixed height, while the rows
  // below keep theirs.
  return Panel(Column({Stack({Image().Fitted(Fit::Cover).As(imageScene),
                              Ribbon().Width(520).Dock(Edge::Bottom, 6).As(textTitle)})
                           .Height(kPictureHeight)
                           .Clip()
                           .As(picture),
                       Row({stat(CommonConst::AP_NAME, textAp), stat("バトル数", textWave),
                            stat("推奨Lv.", textRecommendLv)})
                           .Gap(8),
                       Row({Caption("本日の挑戦"),
                            ChallengeMarks(objArrayUnderWayicon, objArrayUnderWayiconBg, 26).Grow()})
                           .Gap(12)
                           .Height(34)
                           .As(openTimeObjects),
                       times, closed,
                       Row({Stat("宝物庫ポイント", Number().As(textPoint)).Grow(), treasure}).Gap(10).Height(60),
                       Row({SmallButton("報酬一覧").OnTap(Guard([this] { sceneView->OnClickRewardInfo(); })),
                            SmallButton("ランキング報酬", Hue::Green).OnTap(Guard([this] {
                              // The panel passes no row or id here. The view looks up the centred
                              // row at the time of the tap, so the reward belongs to the labyrinth
                              // in the middle of the carousel.
                              sceneView->OnClickReceiveReward();
                            })),
                            SmallButton("遊び方").OnTap(Guard([this] { sceneView->OnClickPlayInfo(); })), Spacer()})
                           .Gap(10)
                           .Height(44),
                       Row({Spacer(),
                            Button("パーティ編成")
                                .OnTap(Guard([this] { sceneView->OnClickEditPartyButton(); }))
                                .As(buttonParty),
                            PrimaryButton("挑戦する")
                                .OnTap(Guard([this] { sceneView->OnClickConfirmButton(); }))
                                .As(buttonOk)
                                .As(imageButtonOk)})
                           .Gap(12)
                           .Height(60)})
                   .Gap(10))
      .Width(600);
}

// On a screen as tall as 4:3 the labyrinth's picture takes the height that the rows leave, rather than the panel
// keeping an empty lower part; a 16:9 screen keeps it at the height that fits the rows.
void WorldBossInfoView::OnSizeChanged() {
  // The height measured is the panel's, not the picture's. A panel of 699 keeps the picture at
  // 220, and one of 700 lets it grow.
  const bool tall = Object()->Size().y >= kTallHeight;
  // Work is done only when the threshold is crossed. Since isTall is stored before LayOutNow runs,
  // a further size change raised by that layout with the same result ends here instead of laying
  // out again.
  if (tall == isTall) return;
  isTall = tall;
  LayoutHints hints = picture->Hints();
  // The two hints change together: -1 drops the fixed height and a grow of 1 takes the rest, while
  // 220 with a grow of 0 holds the picture still. Changing one alone would leave the picture
  // either without a height or with two competing ones.
  hints.preferred.y = tall ? -1 : kPictureHeight;
  hints.grow = tall ? 1 : 0;
  picture->SetHints(hints);
  // The new hints are applied at once, so the panel is not left with the old picture height until
  // some later layout.
  Object()->LayOutNow();
}

Node WorldBossView::Layout() {
  // The name needs its ui:: prefix here, because inside WorldBossView a plain Row means the
  // reference to a list entry. The carousel and the message for an empty list share one stack, and
  // MakeList shows one or the other. The panel gets its sceneView pointer through Set, and its
  // button handlers depend on it.
  return ui::Row(
             {Stack({Stack({Carousel(ui::Row().As(transListGrid)).As(centerOn)}).As(objScrollBlock),
                     Centered(Panel(Label("開催中の迷宮はありません。"))).As(objNoneQuest).Hidden(),
                     CarouselArrow(Edge::Left, Guard([this] { centerOn->CenterOnBack(); })).As(objScrollAllowLeft),
                     CarouselArrow(Edge::Right, Guard([this] { centerOn->CenterOnNext(); })).As(objScrollAllowRight)})
                  .Grow(),
              View<WorldBossInfoView>().As(infoView).Set<WorldBossInfoView>(
                  [this](WorldBossInfoView& info) { info.sceneView = this; })})
      .Gap(16);
}

Node WorldBossTopPopupRewardListPrefab::Layout() {
  // The width of 200 and the padding of 20 repeat those of the heading in
  // WorldBossTopPopupRewardList::Layout; change them together, or the hammers no longer stand
  // under their heading.
  return Cell(Row({Label().As(textRank).Grow(), Number().As(textPointNum).Width(200)}).Padding(20, 0)).Height(56);
}

Node WorldBossTopPopupRewardList::Layout() {
  // The heading is a row of its own above the loop list, so it stays in place while the ranks
  // scroll.
  return PopupBody(720, 420,
                   Column({Row({Caption("スコア").Grow(), Caption("ハンマー").Width(200)}).Padding(20, 0).Height(30),
                           LoopList().As(scrolLoop).Grow()})
                       .Gap(8),
                   {CloseButton()});
}

Node WorldBossTopPopupRankingListPrefab::Layout() {
  // objCover is only an empty slot of the icon's size; SetUI puts the card icon into it the first
  // time it runs. The cell's height adds 8 to the icon for the padding of 4 above and below.
  return Cell(Row({Title().Width(110).As(textRanking), Stack({IconSlot()}).Size(kIconSize, kIconSize).As(objCover),
                   Column({Label().As(textPlayerName), Small().As(textLv)}).Gap(4).Grow(),
                   Number().Width(200).As(textEventP)})
                  .Gap(12)
                  .Padding(12, 4))
      .Height(kIconSize + 8);
}

Node WorldBossTopPopupRankingList::Layout() {
  // The player's own line uses the same prefab as the list but stands outside the loop, so it
  // stays visible however far the list is scrolled.
  return PopupBody(
      900, 560,
      Column({View<WorldBossTopPopupRankingListPrefab>().As(playerPrefab), Divider(), LoopList().As(scrolLoop).Grow()})
          .Gap(8),
      {CloseButton()});
}

Node WorldBossTopController::Layout() {
  headeName = "迷宮";
  explainText = "迷宮の主に挑み、スコアでハンマーを集めよう。";
  UseBackground("bg_ruins");
  // The controller is handed to the view in Then, once the page is built and sceneView is bound.
  // The view's handlers use that pointer without testing it, so this link must exist before a tap
  // or a finished scroll reaches them.
  return Page(Stack({FromLeft(View<WorldBossView>().As(sceneView)), View<TutorialWorldBoss>().As(tutorial)}),
              {View<UseItemPopupView>().As(popupUseItem), View<OverMaxCardPopupView>().As(popupCardMax),
               View<WorldBossTopPopupRewardList>().As(popupRewardList), View<WorldBossTopPopupRankingList>()})
      .Then(Guard([this] { sceneView->controller = this; }));
}

}  // namespace Lumo
