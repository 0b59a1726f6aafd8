/*
 * Builds the widget trees of the chapter list: one card, the popup that spends an item, the view
 * with its two carousels, and the page that holds them. As() ties a node to a member that other
 * code later fills, shows or hides, so a layout says where a thing stands and not when it is seen.
 * Card taps go to the card's own methods, while the story button goes through the view's
 * controller pointer, which the page sets in its Then step.
 */
#include "outgame/quest/chapter/quest_chapter_list_controller.h"
#include "outgame/quest/parts/quest_difficulty_selector.h"
#include "outgame/quest/parts/quest_unlock_animator.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/quest/quest_background_setter.h"
#include "outgame/quest/stage/quest_release_controller.h"
#include "outgame/tutorial/guided_battle_tutorials.h"
#include "screen/scene/scene_change_animation_view.h"
#include "screen/scroll/center_on_child.h"

namespace Lumo {

using namespace ui;

Node QuestChapterListPrefab::Layout() {
  // Both notes stand on the same spot. SetUI shows the opening one while the chapter is locked and
  // the closing one while it is not, so they never share it.
  const auto note = [](Hue hue, Ref<UiText>& text) {
    return Stack({Small().Align(Anchor::Center).As(text)})
        .Background(Art::Tag(hue))
        .Size(260, 34)
        .At(Anchor::BottomRight, -18, 74);
  };
  // The two lock icons also share a place, and isOpenButton picks the gold or the green one. The
  // requirement text is bound twice, once to set its words and once to switch the node on and off.
  Node card = Stack({Postcard(imageIcon),
                     Stack({Image(Art::Rounded()).Tint(Palette::Veil).Inset(5),
                            Icon(Glyph::Lock, 72, Palette::Gold).At(Anchor::Center, 0, 70).As(objLockIconClose),
                            Icon(Glyph::Lock, 72, Palette::Green).At(Anchor::Center, 0, 70).As(objLockIconOpen)})
                         .As(objLock),
                     Title().Height(56).Dock(Edge::Bottom, 12).As(textChapterTitle),
                     Message().Size(460, 72).At(Anchor::Center, 0, -8).As(textOpenRequirement).As(objOpenRequirement),
                     note(Hue::Dark, textOpenTime).As(objOpenBlock), note(Hue::Blue, textCloseTime).As(objCloseBlock),
                     Column().Gap(2).At(Anchor::TopLeft, 10, -14).As(transCampaignObj), ClearMark().As(objClear),
                     NewMark().As(objNew), View<QuestUnlockAnimator>().As(unlockAnimator)});
  // The outer width of 476 is less than the card's 540, so neighbours can overlap by up to 64, and
  // the sorting order from UpdateScrollFactor decides which lies in front. The open button sits
  // beside the pressable card inside rectScale, so it has its own tap but scales with the card.
  return Stack({Stack({Pressable(card).OnTap(this, &QuestChapterListPrefab::OnClick),
                       PrimaryButton("開放する")
                           .OnTap(this, &QuestChapterListPrefab::OnClickOpen)
                           .At(Anchor::Bottom, 0, -66)
                           .As(objOpenButton)})
                    .Size(540, 330)
                    .As(rectScale)})
      .Width(476);
}

Node QuestChapterPopupSpOpen::Layout() {
  return PopupBody(
      860, 0,
      Column(
          {Message().FontSize(22).As(textContents),
           Row({IconSlot().As(objItemIcon),
                Stat("所持数", BeforeAfter(Number().As(textBeforeItemNum), Number().As(textAfterItemNum))).Width(340)})
               .Gap(20)
               .Align(Anchor::Center)})
          .Gap(16),
      {CloseButton("キャンセル"), Closing(PrimaryButton("OK").OnTap(this, &QuestChapterPopupSpOpen::OnClickOk))});
}

Node QuestChapterView::ListLayout(List& list) {
  return Stack({Carousel(ui::Row().As(list.grid)).As(list.centerOn)}).As(list.block);
}

Node QuestChapterView::Layout() {
  const auto tab = [this] {
    return Tab("", UiSound::Cue::None).OnToggle(this, &QuestChapterView::OnClickTabOpen).As(spQuestTabs);
  };
  // The cover has order 70, above the 50 of a centred card, so it also covers the cards while it
  // is shown. The story button reads controller when tapped, because the pointer is not yet set
  // while this tree is being built.
  return Column(
      {FromLeft(ui::Row({Tabs({tab().Named("OpenTab").On(), tab().Named("ClosedTab")}).Width(440).As(objTabBlock),
                         View<QuestDifficultySelector>().As(difficultySelector), Spacer(),
                         Button(Glyph::Book, "ストーリーへ", Hue::Violet)
                             .OnTap(Guard([this] { controller->OnClickStory(); }))
                             .As(storyButton)})
                    .Gap(16)
                    .Align(Anchor::Left))
           .Height(60),
       PopIn(Stack({Stack().As(transCenterTarget), ListLayout(openList), ListLayout(noOpenList),
                    Centered(Panel(Label().As(textNoneList))).As(objNoneList).Hidden(),
                    CarouselArrow(Edge::Left, Method(this, &QuestChapterView::OnClickArrowLeft)).As(objScrollAllowLeft),
                    CarouselArrow(Edge::Right, Method(this, &QuestChapterView::OnClickArrowRight))
                        .As(objScrollAllowRight)}))
           .Grow(),
       FromRight(Stack({Ribbon().Width(640).As(textStoryName).As(objStageNameBlock)})).Height(64),
       Stack().Inset().Blocking().Order(70).As(displayCover).Hidden()});
}

Node QuestChapterListController::Layout() {
  bgSetter = Object()->AddComponent<QuestBackgroundSetter>();
  return Page(Stack({View<QuestChapterView>().As(chapterView), View<TutorialQuestChapter>().As(tutorial)}),
              {View<QuestChapterPopupSpOpen>().As(objPopupSpOpen)})
      .Add(View<QuestReleaseController>().As(releaseQuestPopup))
      .Then(Guard([this] {
        chapterView->controller = this;
        // Setup waits for the flag that this callback raises before it plays the unlock of a new
        // chapter.
        sceneChangeAnim->onFinishedOpen.Add(Method(this, &QuestChapterListController::OnFinishedSceneOpen));
      }));
}

}  // namespace Lumo
