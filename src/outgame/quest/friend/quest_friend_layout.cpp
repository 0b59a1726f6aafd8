/*
 * Builds the node trees of the quest helper page: the list row, the sort popup, the list with its
 * tabs, and the page that joins them. As() binds a built widget to a member, or appends it when
 * the member is a vector, and the code that fills the views later works through those members.
 * Taps and toggles go on to the row's callbacks, the popup's save method or the controller. The
 * page's closing step links list and popup to the controller, so handlers that reach it depend on
 * that step having run.
 */
#include "outgame/friend/friend_type_parts.h"
#include "outgame/quest/friend/quest_friend_controller.h"
#include "outgame/quest/parts/quest_detail_popup_view.h"
#include "outgame/tutorial/guided_battle_tutorials.h"
#include "screen/background/party_background_setters.h"
#include "screen/card/card_parts.h"
#include "screen/effect/event_effect_parts.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widget/ticker.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The deck tag is bound twice, as text and as object: SetUI writes the number through
// textDeckIndex and hides the whole tag through objDeckIndex when there is no deck number to show.
Node QuestFriendListPrefab::PlayerLayout() {
  return Column({Row({Label().Bold().Plain().As(textName).Grow(), Caption().As(textLv)})
                     .Gap(6)
                     .Align(Anchor::Left)
                     .Height(30),
                 Row({View<RarityParts>().As(rarityParts), Tag("", Hue::Dark).As(textDeckIndex).As(objDeckIndex)})
                     .Gap(6)
                     .Align(Anchor::Left)
                     .Height(28),
                 Row({View<UserSymbolView>().As(userSymbolView)}).Align(Anchor::Left).Height(28),
                 Row({View<FriendTypeParts>().As(friendTypeParts), Hint().FontSize(16).As(textPlayTime)})
                     .Gap(8)
                     .Align(Anchor::Left)
                     .Height(28)})
      .Gap(2);
}

// The share vectors fill in the order the cells are built, so position 0 is the character and
// positions 1 and 2 are its magic items. SetUIStatus relies on this when it matches a figure to a
// card by index.
Node QuestFriendListPrefab::StatsLayout() {
  // Each card's share stands in small figures before the sum, the character's first.
  const auto line = [](std::string name, std::vector<Ref<UiText>>* shares, Ref<UiText>& total) {
    std::vector<Node> cells = {Caption(std::move(name)).FontSize(17).Grow()};
    for (int card = 0; card < kCardsShown; ++card) {
      Node share = Hint().FontSize(TypeSize::Tiny).Align(Anchor::Right).Width(50);
      // Speed passes no vector, yet its three cells are still added, unbound. They take the same 3
      // x 50 of width as the other lines' shares, which keeps the four totals in one column.
      cells.push_back(shares ? std::move(share).As(*shares) : std::move(share));
    }
    cells.push_back(Number().FontSize(20).Align(Anchor::Right).Width(76).As(total));
    return Row(std::move(cells)).Gap(4).Align(Anchor::Left).Grow();
  };
  return Column({line("体力", &textHpStatus, textHp), line("攻撃力", &textAtkStatus, textAtk),
                 line("防御力", &textDefStatus, textDef), line("素早さ", nullptr, textSpd)})
      .Padding(12, 6)
      .Background(Art::Well());
}

Node QuestFriendListPrefab::Layout() {
  // Runs kCardsShown - 1 = 2 times, and each run appends one icon and one long-tap view. The two
  // vectors therefore stay the same length with matching indexes, which MakeIcon needs when it
  // walks them together.
  const auto magicItem = [this](int) {
    return LongTappable(Stack({Image(Art::Well()), View<CardIconBaseView>().Scale(0.53f).As(listCardIcon)}))
        .Size(60, 60)
        .As(longTapView);
  };
  // The picture is 240 high in a row of 142, so an inner stack clips it. The element mark and the
  // event effects sit outside that clipped stack, since the mark's offset of -4 would otherwise be
  // cut at the edge.
  Node character = Stack({Stack({View<CardClipBaseView>().Height(240).Dock(Edge::Top, -20).As(objGearClip)}).Clip(),
                          View<ElementParts>().Size(34, 34).At(Anchor::TopLeft, -4, 4).As(elementParts),
                          View<EventEffectGroupParts>().At(Anchor::Bottom).As(eventEffectGroupParts)});
  // The song line is bound as a whole to objMusic, so hiding it takes away the note icon together
  // with the running title.
  Node skill = Column({Row({Tag("リーダー", Hue::Gold), Caption().As(textSkillName).Grow()}).Gap(8).Align(Anchor::Left),
                       Paragraph().FontSize(17).As(textSkill).Height(0).Grow(),
                       Row({Icon(Glyph::Note, 20, Palette::Pink), Marquee(Small()).As(tickerMusic).Height(24).Grow()})
                           .Gap(6)
                           .Align(Anchor::Left)
                           .As(objMusic)})
                   .Gap(4);
  // Both hearts are built on top of each other, and setFavoriteUI shows one and hides the other.
  // The heart has its own tap handler, apart from the one of the row around it.
  Node favorite =
      Pressable(Stack({Icon(Glyph::Heart, 40, Palette::Muted.WithAlpha(0.5f)).Named("Off").As(objFavoriteUnLock),
                       Icon(Glyph::Heart, 44, Palette::Pink).Named("On").As(objFavoriteLock)}))
          .Named("Favorite")
          .OnTap(this, &QuestFriendListPrefab::OnClickFavorite)
          .As(objFavorite);
  // Name, stats, character and right-hand column have fixed widths; the skill column starts at 0
  // and grows into what is left.
  return Pressable(Cell(Row({character.Width(120), Column(Repeat(kCardsShown - 1, magicItem)).Gap(2),
                             PlayerLayout().Width(220), StatsLayout().Width(340), skill.Width(0).Grow(),
                             Stack({favorite.Size(64, 64).At(Anchor::Top),
                                    Amount(Art::FriendPoint(), Small().As(textFriendP)).At(Anchor::Bottom)})
                                 .Width(96)})
                            .Gap(12)))
      .OnTap(this, &QuestFriendListPrefab::OnClick)
      .As(button)
      .Padding(14, 10)
      .Height(142);
}

Node QuestFriendPopupFilter::Layout() {
  // Chips are made in order of sort id, so a chip's place in tglSortList is its id. Init depends
  // on this when it looks up the saved choice and the bonus chip by index.
  const auto choice = [this](int sortId) {
    // A toggle reports being switched off as well as on. Without the isOn test, the chip that
    // loses the selection would also save its own id.
    return Chip(QuestFriendSort::NameOf(sortId)).As(tglSortList).OnToggle(Guard([this, sortId](bool isOn) {
      if (isOn) OnClickSaveButton(sortId);
    }));
  };
  return PopupBody(
      760, 0,
      Column({Heading("並び替え"),
              ToggleGroup(Grid(3, {226, 52}, Repeat(QuestFriendSort::kCount, choice)).Gap(10).Align(Anchor::Top))})
          .Gap(14),
      {Closing(PrimaryButton("決定"))});
}

Node QuestFriendListView::Layout() {
  // The position of a name is the tab number handed to ChangeTab, with 0 for the unfiltered tab.
  // Reordering the names means changing how the controller reads that number too.
  constexpr std::array kTabs = {"全て", "火", "水", "風", "土", "光", "闇"};
  const auto tab = [&](int tabNo) {
    // The controller is linked after the tree is built, so a toggle event that comes earlier is
    // dropped here instead of being sent through an empty reference.
    return Tab(kTabs.at(tabNo)).On(tabNo == 0).OnToggle(Guard([this, tabNo](bool isOn) {
      if (isOn && controller) controller->ChangeTab(tabNo);
    }));
  };
  return Column(
      {FromLeft(Row({Tabs(Repeat(kTabs.size(), tab)).Grow(),
                     SmallButton("クエスト情報")
                         .OnTap(Guard([this] { controller->OnClickQuestInfo(); }))
                         .As(objBtnQuestInfo),
                     SmallButton("属性相性").OnTap([] { PopupManager::Instance()->OpenPopupAttribute(); }),
                     Button(Row({Icon(Glyph::Sort, 22), Small().As(sortCategoryText).Align(Anchor::Center).Grow()})
                                .Align(Anchor::Center),
                            Hue::Dark)
                         .Named("Sort")
                         .Padding(14, 2)
                         .Size(210, 44)
                         .OnTap(Guard([this] { controller->OnClickFilter(); })),
                     IconButton("Reload", Glyph::Refresh, Hue::Blue, 48).OnTap(Guard([this] {
                       controller->OnClickReloadButton();
                     }))})
                    .Gap(8)
                    .Align(Anchor::Left))
           .Height(52),
       FromRight(
           Panel(Column({Caption("ヘキサクエストでは、フレンドも専用のパーティに加わります。").As(objHexaOnlyText),
                         Stack({LoopList(6).As(scrolLoop),
                                Message("連れていけるフレンドがいません。").As(objNoneFriend).Hidden()})
                             .Grow()})
                     .Gap(6))
               .Padding(14))
           .Grow()});
}

Node QuestFriendController2::Layout() {
  bgSetter = Object()->AddComponent<QuestFriendBackgroundSetter>();
  return Page(Stack({View<QuestFriendListView>().As(friendListView), View<TutorialQuestFriend>().As(tutorial)}),
              {View<QuestFriendPopupFilter>().As(questFriendPopupFilter), View<QuestDetailPopupView>().As(questInfo)})
      .Then(Guard([this] {
        friendListView->controller = this;
        // The popup calls onSortChanged without testing it, so it has to be set before a sort can
        // be chosen.
        questFriendPopupFilter->onSortChanged = Method(this, &QuestFriendController2::SortAndFilterView);
      }));
}

}  // namespace Lumo
