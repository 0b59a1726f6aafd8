#include "engine/render/graphic.h"
#include "engine/scene/host.h"
#include "outgame/quest/parts/quest_difficulty_selector.h"
#include "outgame/quest/parts/quest_info_rows.h"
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

namespace {

constexpr int kMissionLines = 3;
constexpr int kStepSlots = 5;

}  // namespace

Shared<Sprite> QuestSceneListPrefab::TypeIcon(int iViewType) {
  switch (iViewType) {
    case 0:
      return Art::Orb(Glyph::Sword, "#6CCBFF", "#1F4FA8");
    case 1:
      return Art::Orb(Glyph::Skull, "#FF8A7A", "#9C1F2A");
    case 2:
      return Art::Orb(Glyph::Book, "#FFE27A", "#B9781A");
    default:
      return nullptr;
  }
}

Node QuestSceneListPrefab::Layout() {
  const auto cover = [](Glyph glyph, Ref<UiText>& text) {
    return Stack({Image(Art::Rounded()).Tint(Palette::Veil).Inset(4),
                  Icon(glyph, 44, Palette::Gold).At(Anchor::Center, 0, 40),
                  Small().Align(Anchor::Center).Size(270, 28).As(text)});
  };
  Node card = Stack(
      {Postcard(imageScene),
       Stack(
           {Picture(TypeIcon(0), 44, 44).At(Anchor::TopLeft, 14, -22).As(imageIcon),
            Row(Repeat(kMissionLines, [this](int) { return QuestSceneMissionItem::StarOnly().As(questMissionIcons); }))
                .Gap(2)
                .At(Anchor::Bottom, 0, 48)})
           .As(objOpen),
       cover(Glyph::Lock, textLock).As(objLock), cover(Glyph::Scroll, textMission).As(objMission),
       Column({Caption().Align(Anchor::Center).As(textChapterId), Label().Bold().Align(Anchor::Center).As(textQuestId)})
           .Padding(16, 14)
           .Dock(Edge::Bottom),
       ClearMark().As(objClear), NewMark().As(objNew)});
  return Stack({Pressable(card).OnTap(this, &QuestSceneListPrefab::OnClick).Size(300, 168)}).Size(320, 184);
}

Node QuestEventItemPrefab::Layout() {
  return Button(Row({Image().Size(34, 34).As(imageItemIcon), Number().As(textNum).Grow(), Icon(Glyph::Shop, 22)})
                    .Gap(8)
                    .Align(Anchor::Center),
                Hue::Dark)
      .OnTap(this, &QuestEventItemPrefab::OnClickItem)
      .Padding(14, 2)
      .Size(180, 44);
}

Node QuestSceneInfoView::PictureLayout() {
  const auto step = [this](int) { return PartMark(objArrayUnderWayiconBg, objArrayUnderWayicon); };
  return Stack(
      {Postcard(imageScene), Picture(nullptr, 48, 48).At(Anchor::TopLeft, 14, -14).As(imageTypeIcon),
       Row({Tag("フリー", Hue::Green).As(objFreeIcon), Tag("周回中", Hue::Gold).As(objUnderWayIcon)})
           .Gap(4)
           .At(Anchor::TopRight, -14, -14),
       Row({Caption("進行度")}).Add(Repeat(kStepSlots, step)).Gap(6).Align(Anchor::Left).At(Anchor::BottomLeft, 18, 16),
       Picture(Art::Glow(), 90, 90).Additive().As(objStepParticle).Hidden()});
}

Node QuestSceneInfoView::FiguresLayout() {
  return Column({Stat(Caption().As(textStaminaType), Number().TextColor(Palette::Gold).As(textAp)),
                 Stat("推奨Lv.", Number().As(textLv)), Stat("バトル数", Number().As(textWave)),
                 Stat("おすすめ属性",
                      Row({Spacer(), Picture(nullptr, 32, 32).As(imageRecommendedAttribute)}).Align(Anchor::Right)),
                 Row({Icon(Glyph::Clock, 22, Palette::Orange), Small().As(textCloseTime)})
                     .Gap(6)
                     .Align(Anchor::Center)
                     .Height(34)
                     .As(objCloseBlock)
                     .Hidden()})
      .Gap(6);
}

Node QuestSceneInfoView::DetailsLayout() {
  const auto showRewards = [this](bool isShown) { return Guard([this, isShown] { SetActiveQuestRewards(isShown); }); };
  Node rewards =
      Column(
          {Row({Caption("報酬").Width(84), Row().Gap(8).Align(Anchor::Left).As(transRewards).Grow(),
                Tag("ALL CLEAR", Hue::Gold).As(objAllClear)})
               .Align(Anchor::Left)
               .Padding(12, 0)
               .Height(98)
               .Background(Art::Well()),
           Column(Repeat(kMissionLines, [this](int) { return View<QuestSceneMissionItem>().As(objQuestMissionItems); }))
               .Padding(12, 7)
               .Height(98)
               .Background(Art::Well())})
          .Gap(6);
  return Column({Stack({View<QuestDropAndEnemyView>().As(rows), rewards.As(objQuestMissionBlock)})
                     .As(objRemainBlock)
                     .Height(202),
                 Row({SmallButton("報酬・ミッション").OnTap(showRewards(true)).As(buttonOpenRewards),
                      SmallButton("ドロップ・敵").OnTap(showRewards(false)).As(buttonOpenDropAndEnemies),
                      SmallButton("出撃条件", Hue::Violet)
                          .OnTap(Guard([this] { sceneView->controller->OnClickAttackConditions(); }))
                          .As(buttonAttackConditions),
                      Spacer(),
                      PrimaryButton("挑戦する").OnTap(Guard([this] { sceneView->OnClickJudgement(); })).Height(52)})
                     .Gap(8)
                     .Align(Anchor::Left)
                     .Grow()})
      .Gap(4);
}

Node QuestSceneInfoView::Layout() {
  return Panel(Row({PictureLayout().Width(330),
                    Stack({Row({FiguresLayout().Width(270), DetailsLayout().Width(0).Grow()}).Gap(14).As(objOpenBlock),
                           Column({Icon(Glyph::Lock, 64, Palette::Gold), Caption("開放条件").Align(Anchor::Center),
                                   Message().As(textOpenRequirement)})
                               .Gap(10)
                               .Align(Anchor::Center)
                               .As(objLockBlock),
                           Column({Heading("ミッションを達成すると開放されます"),
                                   View<MissionElementView>().As(missionElementView)})
                               .Gap(16)
                               .As(objMissionBlock)})
                        .Width(0)
                        .Grow()})
                   .Gap(14))
      .Padding(16)
      .Then(Guard([this] {
        missionElementView->OnRecieveBtnAction.Add(Guard([this] { sceneView->OnClickMissionRecieve(); }));
      }));
}

Node QuestSceneView::SideButton(Glyph glyph, std::string text, void (QuestSceneListController::*action)()) {
  return Button(Row({Icon(glyph, 22), Small(std::move(text))}).Gap(6).Align(Anchor::Center), Hue::Violet)
      .Padding(16, 2)
      .Height(48)
      .OnTap(Guard([this, action] { ((*controller).*action)(); }));
}

Node QuestSceneView::Layout() {
  using Screen = QuestSceneListController;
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

Node QuestScenePopupFilter::Layout() {
  const auto rarity = [this](int index) { return Chip("★" + ToText(index + 1)).As(supportFilters); };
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

Node QuestReleaseView::Layout() {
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
  return Stack({View<QuestReleaseView>().As(view).Hidden()}).OnScreen(DrawOrder::kHeader + 1000).Then(Guard([this] {
    view->onClickClose = Method(this, &QuestReleaseController::OnClickedClose);
  }));
}

Node QuestSceneListController::Layout() {
  bgSetter = Object()->AddComponent<QuestBackgroundSetter>();
  return Page(Stack({View<QuestSceneView>().As(sceneView), View<TutorialQuestSceneList>().As(tutorial)}),
              {View<QuestScenePopupFilter>().As(popupFilter), View<UseItemPopupView>().As(popupUseItem),
               View<OverMaxCardPopupView>().As(popupCardMax),
               View<PopupAttackConditionsView>().As(objPopupAttackConditions),
               View<ReviewPopupPrefab>().As(reviewPopup)})
      .Add(View<QuestReleaseController>().As(releaseQuestPopup))
      .Then(Guard([this] {
        sceneView->controller = this;
        popupFilter->onSaved = Method(this, &QuestSceneListController::SetupSceneList);
        sceneChangeAnim->onFinishedOpen.Add(Method(sceneView, &QuestSceneView::OnFinishedSceneOpen));
      }));
}

}  // namespace Lumo
