// The event screen's list popups: the reward lists of the cup and of the limited arena, and their rankings.
#include "engine/ui/ui_text_field.h"
#include "outgame/arena/arena_standing_parts.h"
#include "outgame/arena/challenge_cup_rank_list_view.h"
#include "outgame/arena/challenge_cup_reward_list_view.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The reward lists.

Node ChallengeCupRewardEle::Layout() {
  // Every pass binds to the same objCoverItem and longTaps. The tap area is sized to 0.7 of the
  // icon, the same factor that scales the cover, so the two match.
  std::vector<Node> slots;
  for (int slot = 0; slot < kRewardSlots; ++slot) {
    slots.push_back(
        LongTappable(Stack({}).Scale(0.7f).As(objCoverItem)).As(longTaps).Size(kIconSize * 0.7f, kIconSize * 0.7f));
  }
  Node threshold = Row({Column({Caption("累計ポイント"), Number().As(textArenaP)}).Gap(2).Grow(),
                        Tag("達成", Hue::Gold).As(objIsClear)})
                       .Gap(8)
                       .As(objListRank);
  // The point threshold and the order title share one 280-wide stack, and neither is hidden here.
  // Whatever fills the cell has to switch between objListRank and objListOrder, or the two would
  // be drawn over each other. The height follows the slots: an icon size of 100 would give 70 + 16
  // = 86.
  return Cell(Row({Stack({threshold, Title().As(textOrder).As(objListOrder)}).Width(280),
                   Row(std::move(slots)).Gap(10).Align(Anchor::Left).Grow()})
                  .Gap(16)
                  .Padding(14, 4))
      .Height(kIconSize * 0.7f + 16);
}

Node ArenaRewardTabs::Layout(const std::string& firstTab, const std::string& secondTab) {
  // Switches both lists in one step so that exactly one is active. The callbacks below capture
  // this lambda by copy, because the local itself is gone once Layout returns.
  const auto show = [this](bool isFirst) {
    scrolLoopFirst->Object()->SetActive(isFirst);
    scrolLoopSecond->Object()->SetActive(!isFirst);
  };
  // The starting state is set twice and must agree: the first tab is on, and the second list is
  // hidden. The tabs ignore the report that they went off, since the tab that goes on already sets
  // both lists.
  return PopupBody(960, 560,
                   Column({Tabs({Tab(firstTab).On(true).As(toggleRank).OnToggle(Guard([show](bool isOn) {
                                   if (isOn) show(true);
                                 })),
                                 Tab(secondTab).Named("SecondTab").OnToggle(Guard([show](bool isOn) {
                                   if (isOn) show(false);
                                 }))}),
                           Stack({LoopList().As(scrolLoopFirst), LoopList().As(scrolLoopSecond).Hidden()}).Grow()})
                       .Gap(10),
                   {CloseButton()});
}

// Both reward popups share the layout above and differ in their tab titles. The first title
// belongs to scrolLoopFirst and the second to scrolLoopSecond, so swapping titles means swapping
// the lists' contents too.
Node ChallengeCupRewardListView::Layout() { return ArenaRewardTabs::Layout("累計ポイント報酬", "ランキング報酬"); }
Node LimitedArenaRewardListView::Layout() { return ArenaRewardTabs::Layout("マスターリーグ", "S1リーグ"); }

// The rankings.

Node ChallengeCupRankEle::Layout() {
  // The first argument is a braced list matched by position, so its order has to follow what
  // ArenaRankRow expects.
  return ArenaRankRow(
      {rankText, transCover, imageUserIcon, pvpuserNameText, userRankText, userSymbolView, rankMarkBg, rankMarkImage},
      // The points under their name, which in the limited arena is too long to stand beside them.
      Column({Caption("ポイント").Align(Anchor::Right).As(pvpPointLabelText), Number().As(pvpPointText)})
          .Padding(14, 4)
          .Background(Art::Well()));
}

Node ChallengeCupRankListView::Layout() {
  // objDropDown is the whole column with the season choice and the past list, so this one switch
  // covers both of them.
  const auto showPast = [this](bool isPast) {
    scrolLoop->Object()->SetActive(!isPast);
    objDropDown->SetActive(isPast);
  };
  Node cup =
      Column(
          {Tabs({Tab("今回のランキング").On(true).As(toggleRanking).OnToggle(Guard([showPast](bool isOn) {
                   if (isOn) showPast(false);
                 })),
                 Tab("過去のランキング").Named("PastTab").OnToggle(Guard([this, showPast](bool isOn) {
                   if (!isOn) return;
                   showPast(true);
                   // Runs after the past column has been made active, and again at each return to
                   // this tab.
                   OnClickPastTab();
                 }))}),
           Stack({LoopList().As(scrolLoop), Column({DropDown().Named("PastSeason").As(pastList).Width(260).Height(48),
                                                    LoopList().As(scrolPastLoop).Grow()})
                                                .Gap(8)
                                                .Hidden()
                                                .As(objDropDown)})
               .Grow()})
          .Gap(10)
          .As(challengeCupView);
  // One league a tab: its current ranking above, a past season of its own below.
  const auto league = [](Ref<ListScrollViewLoop>& current, Ref<UiDropDown>& dropDown, Ref<ListScrollViewLoop>& past) {
    // The three references are taken by reference so that As binds the view's own members; by
    // value it would fill copies that vanish with the call.
    return Column({LoopList().As(current).Grow(),
                   Row({Caption("過去のシーズン"), DropDown().As(dropDown).Width(220)}).Gap(8).Height(44),
                   LoopList().As(past).Height(176)})
        .Gap(6)
        .Grow();
  };
  Node masterPage = league(scrolLoopLimitedArenaMaster, pastListMasterLeague, scrolPastLoopLimitedArenaMaster);
  Node s1Page = league(scrolLoopLimitedArenaS1, pastListSLeague, scrolPastLoopLimitedArenaS1);
  // Index 0 is the master league and index 1 the S1 league. The tab handlers below switch the same
  // two members, so this order must match the order of the tabs.
  Ref<SceneObject>* const pages[] = {&objMasterPage, &objS1Page};
  Node limited =
      Column({Tabs({Tab("マスターリーグ").On(true).As(toggleLimitedArenaRanking).OnToggle(Guard([this](bool isOn) {
                      if (!isOn) return;
                      objMasterPage->SetActive(true);
                      objS1Page->SetActive(false);
                    })),
                    Tab("S1リーグ").Named("S1Tab").OnToggle(Guard([this](bool isOn) {
                      if (!isOn) return;
                      objMasterPage->SetActive(false);
                      objS1Page->SetActive(true);
                    }))}),
              Stack({masterPage.As(*pages[0]), s1Page.Hidden().As(*pages[1])}).Grow()})
          .Gap(10)
          .Hidden()
          .As(limitedArenaView);
  // The cup and the limited arena lie in one stack, and the limited half starts hidden. The popup
  // therefore shows the cup unless limitedArenaView and challengeCupView are switched.
  return PopupBody(1160, 600, Stack({cup, limited}), {CloseButton()});
}

}  // namespace Lumo
