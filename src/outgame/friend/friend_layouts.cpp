/*
 * Builds the node trees of the friend screens: the player row, the scrolling list, the sort popup,
 * the friend menu, the two follow lists and the player search. A Layout returns a tree and,
 * through As, ties nodes to the fields that the logic reads and writes, so the tree has to be
 * built before those fields are used. Taps come back to methods of the same class through OnTap.
 * The follow lists and the search share one list view and place their own empty message beside it.
 */
#include "engine/render/graphic.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/friend/friend_controller.h"
#include "outgame/friend/friend_type_parts.h"
#include "outgame/friend/player_search_controller.h"
#include "screen/card/card_parts.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widget/ticker.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// value is a reference to the caller's field, since As has to fill that field and not a local
// copy. The caption grows and so pushes the number to the right edge.
Node StatLine(std::string name, Ref<UiText>& value) {
  return Row({Caption(std::move(name)).FontSize(17).Grow(), Number().FontSize(20).Align(Anchor::Right).As(value)})
      .Gap(6)
      .Align(Anchor::Left)
      .Grow();
}

}  // namespace

Node FriendElementView::Layout() {
  colorNormalFollow = Palette::Text;
  colorDisableFollow = Palette::Disabled;
  // The int is ignored because the support slots are built alike. The slots share the fields
  // zederirLongTaps and objCardCover, so the order of building is their order there.
  const auto support = [this](int) {
    return LongTappable(Stack({Image(Art::Well()), View<CardIconBaseView>().Scale(0.53f)}))
        .Size(60, 60)
        .As(zederirLongTaps)
        .As(objCardCover);
  };
  // The card picture is 240 high, more than the row, so the inner Stack is clipped. ElementParts
  // stands outside that Stack; inside it, its offset of -4 would be cut at the edge.
  Node character =
      LongTappable(Stack({Stack({View<CardClipBaseView>().Height(240).Dock(Edge::Top, -20).As(gearClip)}).Clip(),
                          View<ElementParts>().Size(34, 34).At(Anchor::TopLeft, -4, 4).As(elementParts)}))
          .As(gearLongTap);
  Node player =
      Column({Row({Label().Bold().Plain().As(userNameText).Grow(), Caption().As(levelText)}).Gap(6).Height(30),
              Row({View<RarityParts>().As(rarityParts), Tag("", Hue::Dark).As(textDeckIndex).As(objDeckIndex)})
                  .Gap(6)
                  .Align(Anchor::Left)
                  .Height(28),
              Row({View<UserSymbolView>().As(userSymbolView)}).Align(Anchor::Left).Height(28),
              Row({View<FriendTypeParts>().As(friendTypeParts), Hint().FontSize(16).As(updatedTime)})
                  .Gap(8)
                  .Align(Anchor::Left)
                  .Height(28)})
          .Gap(2);
  Node stats = Column({StatLine("体力", hpText), StatLine("攻撃力", atkText), StatLine("防御力", defText),
                       StatLine("素早さ", spdText)})
                   .Padding(12, 6)
                   .Background(Art::Well());
  // The three buttons need 3 x 164 + 2 x 8 = 508 in width when shown together. The follow button
  // also ties its label, to followText, so its wording can change; the two red ones have fixed
  // captions.
  Node buttons = Column({Row({Icon(Glyph::Note, 20, Palette::Pink), Marquee(Small()).As(tickerMusic).Height(24).Grow()})
                             .Gap(6)
                             .Align(Anchor::Left),
                         Row({Button(Label("フォロー解除").FontSize(18), Hue::Red)
                                  .Named("Unfollow")
                                  .OnTap(this, &FriendElementView::RemoveFollowButton)
                                  .Size(164, 48)
                                  .As(followRemoveButton),
                              Button(Label("フォロワー解除").FontSize(18), Hue::Red)
                                  .Named("RemoveFollower")
                                  .OnTap(this, &FriendElementView::RemoveFollowerButton)
                                  .Size(164, 48)
                                  .As(followerRemoveButton),
                              Button(Label("フォロー").FontSize(18).As(followText), Hue::Gold)
                                  .Named("Follow")
                                  .OnTap(this, &FriendElementView::FollowButton)
                                  .Size(164, 48)
                                  .As(followButton)
                                  .As(followButtonImage)})
                             .Gap(8)
                             .Align(Anchor::Right)
                             .Grow()})
                     .Gap(8);
  // Both hearts lie in one Stack, so switching between them moves nothing. objFavoriteUnLock is
  // the muted "Off" heart and objFavoriteLock the pink "On" one.
  Node favorite =
      Pressable(Stack({Icon(Glyph::Heart, 40, Palette::Muted.WithAlpha(0.5f)).Named("Off").As(objFavoriteUnLock),
                       Icon(Glyph::Heart, 44, Palette::Pink).Named("On").As(objFavoriteLock)}))
          .Named("Favorite")
          .OnTap(this, &FriendElementView::OnClickFavorite)
          .As(favoriteButton)
          .As(objFavorite);
  // Of the height of 142 the padding takes 2 x 10, which leaves 122. The player column fills 30 +
  // 3 x 28 + 3 x 2 = 120 of it, so a further line there needs a taller row. The buttons start from
  // a width of 0 and grow into what the other columns leave.
  return Cell(Row({character.Width(120), Column(Repeat(kSupportSlots, support)).Gap(2), player.Width(250),
                   stats.Width(240), buttons.Width(0).Grow(), favorite.Size(64, 64)})
                  .Gap(12))
      .Padding(14, 10)
      .Height(142);
}

// InitLoop hands scrolLoop to the scroll logic, so this has to run before the first InitLoop.
Node FriendListView::Layout() { return LoopList(8).As(scrolLoop); }

Node FriendSortPopupView::Layout() {
  // toggles and togglesOffText are vectors filled in the order of building, so the position of a
  // toggle is its sort type. ButtonSetting and OnSortButton rely on that: toggle 3 carries the
  // rarity caption and sorts by rarity.
  const auto choice = [this](int sortType) {
    return Stack({Chip(CardSortTYpe().at(sortType)).As(toggles).OnToggle(Guard([this](bool) { OnSortButton(); })),
                  Hint().As(togglesOffText)});
  };
  // Three columns of 226 with two gaps of 10 take 698 of the popup's 760.
  return PopupBody(
      760, 0,
      Column({Heading("並び替え"), ToggleGroup(Grid(3, {226, 52}, Repeat(kSortTypes, choice)).Gap(10))}).Gap(14),
      {Closing(PrimaryButton("閉じる"))});
}

Node FriendController::Layout() {
  headeName = "フレンド";
  explainText = "ゲーム中で協力するフレンド(フォロー／フォロワー)に関するメニュー一覧です。";
  UseBackground("bg_room");
  const auto entry = [](Node button) { return FromRight(std::move(button)).Height(104); };
  return Page(Column({entry(MenuButton(Glyph::Friends, "フォロー一覧", "あなたがフォローしているプレイヤー", Hue::Gold)
                                .OnTap(this, &FriendController::FollowListButton)),
                      entry(MenuButton(Glyph::Heart, "フォロワー一覧", "あなたをフォローしているプレイヤー")
                                .OnTap(this, &FriendController::FollowerListButton)),
                      entry(MenuButton(Glyph::Search, "プレイヤー検索", "IDでプレイヤーを探します", Hue::Green)
                                .OnTap(this, &FriendController::UserSearchButton))})
                  .Gap(10)
                  .Width(560)
                  .At(Anchor::Right, -30));
}

Node FriendListScreen::Layout() {
  // listType has to be set before the layout is built, because the title, counter caption and
  // empty message are fixed here. A type other than Follow gets the follower wording.
  const bool isFollow = listType == ListType::Follow;
  headeName = isFollow ? "フォロー一覧" : "フォロワー一覧";
  explainText = isFollow ? "あなたがフォローしているプレイヤーの一覧です。フォローの解除ができます。"
                         : "あなたがフォローされているプレイヤーの一覧です。フォローと、フォロワーの解除ができます。";
  UseBackground("bg_room");
  Node bar = Row({Stat(isFollow ? "フォロー数" : "フォロワー数", Number().As(followNum)).Size(260, 48), Node().Grow(),
                  Button(Row({Icon(Glyph::Sort, 22), Small().As(sortCategoryText).Align(Anchor::Center).Grow()})
                             .Align(Anchor::Center),
                         Hue::Dark)
                      .Named("Sort")
                      .Padding(14, 2)
                      .Size(240, 44)
                      .OnTap(this, &FriendListScreen::OpenSortPopup)})
                 .Gap(8)
                 .Height(52);
  // The group sits on the same object as the list view, so its alpha hides the rows but not the
  // empty message, a sibling in the Stack.
  Node list = Panel(Stack({View<FriendListView>().As(friendListView).With<UiGroup>().As(friendListGrid),
                           Message(isFollow ? "フォローしているプレイヤーはいません。"
                                            : "フォローされているプレイヤーはいません。")
                               .As(emptyListTextRoot)}))
                  .Padding(14);
  return Page(Column({FromLeft(std::move(bar)), FromRight(std::move(list)).Grow()}).Gap(8),
              {View<FriendSortPopupView>().As(friendSortPopupView).As(sortPopup)});
}

Node PlayerSearchController::Layout() {
  headeName = "プレイヤー検索";
  explainText = "IDを入力してプレイヤーを検索することができます。";
  UseBackground("bg_room");
  // The captions start empty and are filled by Initialize.
  Node own = Panel(Row({Caption().As(labelIdText), Label().Bold().As(userIdText).Grow(),
                        Button(Small().As(labelIdCopyText))
                            .Named("CopyId")
                            .Size(180, 48)
                            .OnTap(this, &PlayerSearchController::CopyUserId)})
                       .Gap(16)
                       .Align(Anchor::Left))
                 .Padding(16, 8)
                 .Width(620);
  Node search = Row({TextField("プレイヤーIDを入力").As(inputIdField).Grow(),
                     PrimaryButton("検索").OnTap(this, &PlayerSearchController::SearchPlayerId)})
                    .Gap(12)
                    .Width(620);
  // The message stays until a successful search hides it; ClearSearchData shows it again.
  Node list = Panel(Stack({View<FriendListView>().As(friendListView),
                           Message("IDを入力して検索してください。").As(emptyListText)}))
                  .Padding(14);
  return Page(
      Column({FromLeft(Row({std::move(own), std::move(search)}).Gap(24).Height(72)), FromRight(std::move(list)).Grow()})
          .Gap(10));
}

}  // namespace Lumo
