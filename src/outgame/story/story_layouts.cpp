// The three story screens.
#include "outgame/quest/parts/quest_popups.h"
#include "outgame/quest/parts/quest_unlock_animator.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/quest/stage/quest_release_controller.h"
#include "outgame/quest/stage/quest_scene_list_prefab.h"
#include "outgame/story/chapter_carousel.h"
#include "outgame/story/story_chapter_list_controller.h"
#include "outgame/story/story_scene_list_controller.h"
#include "outgame/story/story_scene_view.h"
#include "outgame/story/story_select_controller.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "screen/popup/review_popup_prefab.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/scene/scene_change_animation_view.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// A story stage has a single part, but its marks follow the stage's parts.
constexpr int kPartSlots = 5;
// A stage gives up to five songs.
constexpr int kSongSlots = 5;
// The width of the song row is worked out from these two, so a change here carries over to it.
constexpr float kSongSize = 80, kSongGap = 8;

// Shared by the chapter list and the stage list. It has no tap handler of its own; each screen
// adds one.
Node BattleButton() { return Button(Glyph::Sword, "バトルへ", Hue::Red); }

// Laid over a song or a reward icon that has been received. It is built in any case, and whoever
// uses it decides whether it shows.
Node ReceivedMark() {
  return Stack({Image(Art::Rounded()).Tint(Palette::Veil), Icon(Glyph::Check, 56, Palette::Green)});
}

}  // namespace

// The main story gets a larger share of the height than the other two rows. The last row holds two
// tiles, which start from width 0 and grow alike, so that the length of their texts does not
// decide how they share the row. Those two are built beforehand because Lockable wraps a finished
// tile.
Node StorySelectView::Layout() {
  const auto tile = StorySelectMenu::Of;
  Node side = tile("キャラクターストーリー", "仲間たちの素顔にふれよう", "coast").Named("Side").As(objSideQuest);
  Node original = tile("オリジナルストーリー", "語られなかった旅の記憶", "room").Named("Original").As(objQvQuest);
  return Column(
             {FromRight(
                  tile("メインストーリー", "消えた星灯をめぐる、旅団の物語", "tower").Named("Main").As(objMainQuest))
                  .Grow(1.4f),
              FromRight(
                  tile("イベントストーリー", "いまだけ読める特別な物語", "festival").Named("Event").As(objEventQuest))
                  .Grow(),
              // Where the tiles' own padlocks stand, as on the battle's.
              FromRight(Row({Lockable(MenuRestrictionType::StoryCharacter, side, Anchor::Center).Width(0).Grow(),
                             Lockable(MenuRestrictionType::StoryOriginal, original, Anchor::Center).Width(0).Grow()})
                            .Gap(12))
                  .Grow()})
      .Gap(12);
}

// The restriction controller is a component on the screen's own object and not a node, so it is
// added here beside the tree.
Node StorySelectController::Layout() {
  UseBackground(kBackground, kFeatured);
  menuRestriction = Object()->AddComponent<MenuRestrictionController>();
  return Page(
      Stack({View<StorySelectView>().As(selectView).Width(800).Dock(Edge::Right), View<TutorialStory>().As(tutorial)}));
}

// Binds the members that SetUI writes to, so the layout has to exist before a card is filled. The
// title, the campaigns and the marks come after the lock layer in the stack, which keeps them
// readable above its veil. The campaign column starts empty and is filled by SetUI.
Node StoryChapterListPrefab::Layout() {
  return Stack({Postcard(imageIcon),
                Stack({Image(Art::Rounded()).Tint(Palette::Veil).Inset(5),
                       Icon(Glyph::Lock, 60, Palette::Gold).At(Anchor::Top, 0, -28),
                       Message().Size(560, 72).At(Anchor::Center, 0, -4).As(textOpenRequirement)})
                    .As(objLock),
                Title().Height(56).Dock(Edge::Bottom, 12).As(textChapterTitle),
                Column().Gap(2).At(Anchor::TopLeft, 10, -14).As(transCampaignObj), ClearMark().As(objClear),
                NewMark().As(objNew)})
      .Size(660, 270);
}

// The spacing of 236 is less than a card's height of 270, so it counts on the carousel shrinking
// the cards away from the centre; change one with the other in view. The ribbon takes the width
// that the battle button leaves, and its text follows the centred chapter through onCentered.
Node StoryChapterListController::Layout() {
  UseBackground(kBackground, kHost);
  return Page(Stack({Column({FromRight(Row({Ribbon().Width(0).Grow().As(textStoryName),
                                            BattleButton().OnTap(this, &StoryChapterListController::OnClickBattle)})
                                           .Gap(16)
                                           .Align(Anchor::Left))
                                 .Height(64),
                             FromRight(ChapterCarousel::Vertical(236).As(chapterView)).Grow()})
                         .Gap(8)
                         .Width(800)
                         .Dock(Edge::Right),
                     View<TutorialStory>().As(tutorial)}));
}

// The tile is 330 wide inside a cell of 356, which leaves 26 between neighbouring tiles.
// StorySceneView draws a selection frame of 334 by 204, 2 more than the tile on each side, so the
// two sizes have to change together.
Node StorySceneListPrefab::Layout() {
  // The padlock above, and under it what opens the stage, as the chapters' locked cards say it.
  Node lock = Stack({Image(Art::Rounded()).Tint(Palette::Veil).Inset(4),
                     Icon(Glyph::Lock, 44, Palette::Gold).At(Anchor::Center, 0, 44),
                     Small().Align(Anchor::Center).Size(300, 56).At(Anchor::Center, 0, -10).As(textLock)});
  return Stack({Pressable(Stack({Postcard(imageScene).Named("Tile"), lock.As(objLock),
                                 Label().Align(Anchor::Center).Height(40).Dock(Edge::Bottom, 10).As(textName),
                                 ClearMark().As(objClear), NewMark().As(objNew)}))
                    .OnTap(Guard([this] { OnClicked(); }))
                    .Size(330, 200)})
      .Width(356);
}

// The width comes to 5 * 80 + 4 * 8 = 432. A sixth cell would start at 5 * 88 = 440, already past
// the clipped edge, so it would not show even in part. The fade is set to manual, so the view's
// code has to start it.
Node StoryRewardMusicListView::Layout() {
  // Five songs fit its width; the row is clipped so that no cell ever runs under the buttons beside it.
  return Stack({Column({Caption("手に入る歌"), Row().Gap(kSongGap).Align(Anchor::Left).Clip().As(cellParent)})
                    .Gap(6)
                    .Do(Fading(0, 1, 0.2f, {.manual = true}))
                    .As(tween)})
      .Width(kSongSlots * kSongSize + (kSongSlots - 1) * kSongGap);
}

// Builds one song's cell from its data alone and binds no member, so it can be used for any number
// of songs.
Node StoryRewardMusicListView::Cell(const ViewData& song) {
  return Stack({RemoteImage(song.MusicThumbnailPath).Named("Song"), ReceivedMark().Hidden(!song.IsCleared)})
      .Size(kSongSize, kSongSize);
}

// The open block and the lock block lie in the same place of one stack, so only one of them may be
// visible at a time or their texts would run into each other.
Node StorySceneInfoView::Layout() {
  Node reward =
      Row({Caption("初回報酬"),
           Stack({IconSlot().As(transRewardIcon), ReceivedMark().As(objComplete)}).Size(kIconSize, kIconSize)});
  Node open = Column({Heading().As(textName), Paragraph().As(textSummary).Grow(),
                      reward.Gap(12).Align(Anchor::Left).Height(kIconSize).As(objFirstReward)});
  // The stage's tile above carries the padlock.
  Node lock =
      Column({Caption("開放条件").Align(Anchor::Center), Label().Align(Anchor::Center).As(textOpenRequirement)});
  // Runs once for each of the five slots and binds a background and a mark each time, so the same
  // index in both arrays belongs to the same slot. The slot's number is not needed, as the marks
  // are built alike.
  const auto step = [this](int) { return PartMark(objArrayUnderWayiconBg, objArrayUnderWayicon); };
  Node picture =
      Stack({Image().Fitted(Fit::Cover).As(imageScene),
             Picture(QuestSceneListPrefab::TypeIcon(0), 48, 48).At(Anchor::TopLeft, 14, -14).As(imageSceneIcon),
             Row({Caption("進行度")})
                 .Add(Repeat(kPartSlots, step))
                 .Gap(6)
                 .Align(Anchor::Left)
                 .At(Anchor::BottomLeft, 18, 16)});
  // A picture fitted to cover its frame can reach beyond it in one direction, hence the clipping.
  // The text beside it takes the rest of the width.
  return Row({picture.Clip().Width(420),
              Stack({open.Gap(8).As(objOpenBlock), lock.Gap(10).Align(Anchor::Center).As(objLockBlock)})
                  .Width(0)
                  .Grow()})
      .Gap(20);
}

// The selection frame is a sibling of the carousel and not part of its row, so it stays in the
// middle while the stages slide beneath it. The battle and arrow handlers read their members at
// the time of the tap: onClickBattle is set only later by the controller, and centerOn is bound
// within this same tree. The last node is a hidden layer that blocks input across the view while
// it is shown.
Node StorySceneView::Layout() {
  // The songs and the buttons share a column of their own beside the stage's information, so that neither covers the
  // other however many songs the stage gives.
  Node buttons =
      Row({SmallButton("出撃条件", Hue::Violet).Named("Conditions").OnTap(this, &StorySceneView::OnClickConditionsInfo),
           PrimaryButton("読む").Named("Read").OnTap(this, &StorySceneView::OnClickRead).As(readButton)})
          .Gap(16)
          .Align(Anchor::BottomRight)
          .Named("StageButtons");
  // The spacer pushes the buttons to the bottom and leaves the songs at the top, whatever the
  // height between them.
  Node side = Column({View<StoryRewardMusicListView>().As(rewardMusicList), Spacer(), buttons});
  return Column(
             {FromLeft(Row({Row().Gap(8).As(transCampaignObj), Spacer(),
                            BattleButton().OnTap(Guard([this] { onClickBattle(); }))}))
                  .Height(60),
              PopIn(
                  Stack(
                      {Carousel(Row().As(transListGrid)).As(centerOn), Stack({Selection()}).Size(334, 204),
                       CarouselArrow(Edge::Left, Guard([this] { centerOn->CenterOnBack(); })).As(objScrollAllowLeft),
                       CarouselArrow(Edge::Right, Guard([this] { centerOn->CenterOnNext(); })).As(objScrollAllowRight),
                       View<QuestUnlockAnimator>().As(unlockAnimator)}))
                  .Grow(),
              FromRight(Panel(Row({View<StorySceneInfoView>().As(infoView).Width(0).Grow(), side}).Gap(24)))
                  .Height(284),
              Stack().Inset().Blocking().Order(70).As(objDisplayCover).Hidden()})
      .Gap(6);
}

// The animation hook waits in Then because it needs sceneView, which is bound only once the tree
// has been built. Made any earlier, it would be given an empty reference.
Node StorySceneListController::Layout() {
  UseBackground("bg_room");
  return Page(Stack({View<StorySceneView>().As(sceneView), View<TutorialStory>().As(tutorial)}),
              {View<PopupAttackConditionsView>().As(objPopupAttackConditions),
               View<ReviewPopupPrefab>().As(reviewPopup)})
      .Add(View<QuestReleaseController>().As(releaseQuestPopup))
      .Then(Guard(
          [this] { sceneChangeAnim->onFinishedOpen.Add(Method(sceneView, &StorySceneView::OnFinishedSceneOpen)); }));
}

}  // namespace Lumo
