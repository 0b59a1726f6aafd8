// The layouts of the stage list's screen: its view, the filter, the release popup and the list's controller.
#include "engine/render/graphic.h"
#include "outgame/quest/parts/quest_difficulty_selector.h"
#include "outgame/quest/parts/quest_popups.h"
#include "outgame/quest/parts/quest_unlock_animator.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/quest/quest_background_setter.h"
#include "outgame/quest/stage/quest_release_controller.h"
#include "outgame/quest/stage/quest_scene_info_view.h"
#include "outgame/quest/stage/quest_scene_list_controller.h"
#include "outgame/quest/stage/quest_scene_popup_filter.h"
#include "outgame/tutorial/guided_battle_tutorials.h"
#include "screen/background/show_character_view.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/popup/review_popup_prefab.h"
#include "screen/scene/scene_change_animation_view.h"
#include "screen/scroll/center_on_child.h"

namespace Lumo {

using namespace ui;

// Takes the handler as a pointer to a member of the controller and looks the controller up at the
// moment of the tap. That matters because the view is laid out before
// QuestSceneListController::Layout fills in controller, so reading the field while the button is
// being built would give an empty reference.
Node QuestSceneView::SideButton(Glyph glyph, std::string text, void (QuestSceneListController::*action)()) {
  return Button(Row({Icon(glyph, 22), Small(std::move(text))}).Gap(6).Align(Anchor::Center), Hue::Violet)
      .Padding(16, 2)
      .Height(48)
      .OnTap(Guard([this, action] { ((*controller).*action)(); }));
}

// Stacks the screen in bands from top to bottom: the selector with the side buttons, the carousel,
// the banner strip and the info panel. The fixed bands take 48 + 44 + 294 = 386 units before gaps,
// and the carousel, which has Grow, gets the height that is left. A taller band therefore shrinks
// the carousel.
Node QuestSceneView::Layout() {
  using Screen = QuestSceneListController;
  // The As calls bind the nodes to the members that the view's other methods switch on and off, so
  // a node without its As leaves that member empty. Two buttons carry the same label and glyph but
  // lead to different handlers, which is why each has its own member. The last child is a hidden
  // cover that blocks input over the view while it is shown. The Then step hands the info panel
  // its way back to this view, and needs infoView to be bound by then.
  return Column(
             {
                 FromLeft(Row({View<QuestDifficultySelector>().As(difficultySelector), Spacer(),
                               SideButton(Glyph::Filter, "絞り込み", &Screen::OnClickFilter).As(objSideFilter),
                               SideButton(Glyph::Info, "イベント情報", &Screen::OnClickEventInfo).As(objSideEevent),
                               SideButton(Glyph::Help, "遊び方", &Screen::OnClickInstruction).As(objSideInstruction),
                               SideButton(Glyph::Help, "遊び方", &Screen::OnClickHexaPlayInfo).As(objBtnHexaPlayInfo),
                               SideButton(Glyph::Scroll, "ミッション", &Screen::OnClickSideMission).As(objSideMission),
                               SideButton(Glyph::Scroll, "イベントミッション", &Screen::OnClickEventMission)
                                   .As(questEventMissionButton),
                               SideButton(Glyph::Book, "ストーリーへ", &Screen::OnClickStory).As(storyButton)})
                              .Gap(8))
                     .Height(48),
                 PopIn(Stack({Stack({Carousel(Row().Align(Anchor::Left).As(transListGrid)).As(centerOn),
                                     Stack({Selection()}).Size(304, 172),
                                     CarouselArrow(Edge::Left, Guard([this] { centerOn->CenterOnBack(); }))
                                         .As(objScrollAllowLeft),
                                     CarouselArrow(Edge::Right, Guard([this] { centerOn->CenterOnNext(); }))
                                         .As(objScrollAllowRight),
                                     View<QuestUnlockAnimator>().As(unlockAnimator)})
                                  .As(objScrollBlock),
                              Centered(Panel(Label(QuestCommonConst::ClosedBattleMessage))).As(objNoneQuest).Hidden()}))
                     .Grow(),
                 FromLeft(Row({Row().Gap(8).As(transCampaignObj), Spacer(), Row().Gap(8).As(transEventShop)}))
                     .Height(44),
                 FromRight(View<QuestSceneInfoView>().As(infoView)).Height(294),
                 Stack().Inset().Blocking().Order(70).As(objDisplayCover).Hidden(),
             })
      .Gap(4)
      .Then(Guard([this] { infoView->sceneView = this; }));
}

// The three grids share one Stack, so they lie on the same spot, and they go to the same member in
// this order: kinds, rarities, character icons. Code that picks a group by position depends on
// that order.
Node QuestScenePopupFilter::Layout() {
  // The index counts from zero while the stars count from one: index 0 reads ★1 and index 4 reads
  // ★5.
  const auto rarity = [this](int index) { return Chip("★" + ToText(index + 1)).As(supportFilters); };
  // The grid of character icons starts empty here and is only bound to gridCharIcon. The save
  // button is wrapped in Closing and the reset button is not, so a reset leaves the popup open for
  // a new choice.
  return PopupBody(760, 400,
                   Column({Heading("絞り込み"), Stack({Grid(3, {220, 48},
                                                            {Chip("キャラクター").As(exFilters),
                                                             Chip("魔道具").As(exFilters), Chip("素材").As(exFilters)})
                                                           .Gap(8)
                                                           .As(objFilterGroup),
                                                       Grid(5, {130, 48}, Repeat(5, rarity)).Gap(8).As(objFilterGroup),
                                                       Grid(6, {100, 100}).Gap(8).As(gridCharIcon).As(objFilterGroup)})
                                                    .Grow()})
                       .Gap(14),
                   {CancelButton("リセット").OnTap(this, &QuestScenePopupFilter::OnClickResetButton),
                    Closing(PrimaryButton("決定").OnTap(this, &QuestScenePopupFilter::OnClickSaveButton))});
}

// Both tweens are manual, so the veil stays at opacity 0 and the panel at scale 0 until the tweens
// in tweenAnimations are played. The UiGroup sits on the panel alone, and the veil and the
// character are outside it.
Node QuestReleaseView::Layout() {
  // The veil blocks input to what lies beneath it. The close button calls onClickClose only when
  // tapped, which lets the controller assign it after this layout is built.
  return Stack({Solid(Palette::Veil).Blocking().Do(Fading(0, 0.8f, 0.25f, {.manual = true})).As(tweenAnimations),
                View<ShowCharacterView>().At(Anchor::BottomLeft, 40).As(characterView),
                Panel(Column({Ribbon("新しいクエストが開放されました！"),
                              Scroll(Grid(2, {320, 184}).Align(Anchor::Top).As(listContentParent)).Grow(),
                              Centered(CancelButton("閉じる").OnTap(Guard([this] { onClickClose(); }))).Height(60)})
                          .Gap(10))
                    .Size(730, 580)
                    .At(Anchor::Right, -50)
                    .With<UiGroup>()
                    .As(interactableGroup)

                    .Do(Scaling(0, 1, 0.25f, {.manual = true}))
                    .As(tweenAnimations)});
}

Node QuestReleaseController::Layout() {
  // The view starts hidden and is drawn 1000 above the header's order, so a release covers the
  // header too.
  return Stack({View<QuestReleaseView>().As(view).Hidden()}).OnScreen(DrawOrder::kHeader + 1000).Then(Guard([this] {
    view->onClickClose = Method(this, &QuestReleaseController::OnClickedClose);
  }));
}

Node QuestSceneListController::Layout() {
  // The background setter is a component on the controller's own object and not a node of the
  // page, so it is added by hand.
  bgSetter = Object()->AddComponent<QuestBackgroundSetter>();
  // The popups are handed to Page apart from the main content, while the release controller is
  // added beside the page, since it brings its own drawing order. The wiring waits for Then
  // because it uses members that the As calls fill in.
  return Page(Stack({View<QuestSceneView>().As(sceneView), View<TutorialQuestSceneList>().As(tutorial)}),
              {View<QuestScenePopupFilter>().As(popupFilter), View<UseItemPopupView>().As(popupUseItem),
               View<OverMaxCardPopupView>().As(popupCardMax),
               View<PopupAttackConditionsView>().As(objPopupAttackConditions),
               View<ReviewPopupPrefab>().As(reviewPopup)})
      .Add(View<QuestReleaseController>().As(releaseQuestPopup))
      .Then(Guard([this] {
        // The side buttons go through this reference, so it has to be set before the first tap.
        sceneView->controller = this;
        // Saving the filter builds the stage list again with the new choice.
        popupFilter->onSaved = Method(this, &QuestSceneListController::SetupSceneList);
        // The view plays its unlock animations only after the screen's opening animation has
        // ended, so that they are not lost behind it.
        sceneChangeAnim->onFinishedOpen.Add(Method(sceneView, &QuestSceneView::OnFinishedSceneOpen));
      }));
}

}  // namespace Lumo
