/*
 * Lays out the stage card, the event item button and the panel that describes a stage. The trees
 * bind their nodes to members, and other methods of the same classes later fill, show or hide
 * them. States that exclude each other, such as open, locked and waiting for a mission, are
 * stacked in one place, so the code that fills them has to switch the blocks. Button handlers
 * reach the scene view and its controller at the time of the tap.
 */
#include "engine/render/graphic.h"
#include "outgame/quest/parts/quest_info_rows.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/quest/stage/quest_scene_info_view.h"
#include "outgame/quest/stage/quest_scene_list_controller.h"

namespace Lumo {

using namespace ui;

namespace {

// Used for the stars on a card as well as the mission lines in the panel, so both have room for
// the same number.
constexpr int kMissionLines = 3;
// Slots for step marks. A stage with five finished parts would point at index 5, past the last
// slot, which the step methods of QuestSceneInfoView check for.
constexpr int kStepSlots = 5;

}  // namespace

// Returns null for an unknown type, and callers must expect that: QuestSceneInfoView::SetUI then
// leaves its icon alone. The card starts with the icon of type 0.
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

// The open content and the lock and mission covers share the card's area, while the chapter and
// stage names lie outside them and do not depend on which one is shown.
Node QuestSceneListPrefab::Layout() {
  // Takes the text member by reference, because As has to bind the new node into the member itself
  // and not into a copy.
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
  // The tappable card is 300 by 168 in a cell of 320 by 184, which leaves 20 across and 16 down
  // between neighbouring cards.
  return Stack({Pressable(card).OnTap(this, &QuestSceneListPrefab::OnClick).Size(300, 168)}).Size(320, 184);
}

// The entire button is the tap target; the item's icon and count are bound here and filled in
// later.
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
  // Each repeat adds a background and its icon to the two lists together, which keeps their
  // indices matched.
  const auto step = [this](int) { return PartMark(objArrayUnderWayiconBg, objArrayUnderWayicon); };
  return Stack(
      {Postcard(imageScene), Picture(nullptr, 48, 48).At(Anchor::TopLeft, 14, -14).As(imageTypeIcon),
       Row({Tag("フリー", Hue::Green).As(objFreeIcon), Tag("周回中", Hue::Gold).As(objUnderWayIcon)})
           .Gap(4)
           .At(Anchor::TopRight, -14, -14),
       Row({Caption("進行度")}).Add(Repeat(kStepSlots, step)).Gap(6).Align(Anchor::Left).At(Anchor::BottomLeft, 18, 16),
       Picture(Art::Glow(), 90, 90).Additive().As(objStepParticle).Hidden()});
}

// The time row starts hidden, since CountTime decides whether it applies to the stage.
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

// The rewards and the drop rows occupy the same stack, and SetActiveQuestRewards picks one. Two
// wells of 98 with a gap of 6 make 202, the height given to the stack, so the panel keeps its size
// when switching.
Node QuestSceneInfoView::DetailsLayout() {
  // Makes a tap handler for either side: true shows the rewards, false the drops and enemies.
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
  // objRemainBlock wraps just the stack, so hiding it in remain mode leaves the button row, with
  // the challenge button, in place. The handlers read sceneView when tapped, so it may be set
  // after the layout is built.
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

// Three states lie over each other to the right of the picture: details of an open stage, the text
// of what opens it, and the mission that opens it. The picture and step marks stay visible in each
// of them.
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
        // Subscribed in Then because missionElementView is bound by the tree above and has no
        // value while that tree is still being described.
        missionElementView->OnRecieveBtnAction.Add(Guard([this] { sceneView->OnClickMissionRecieve(); }));
      }));
}

}  // namespace Lumo
