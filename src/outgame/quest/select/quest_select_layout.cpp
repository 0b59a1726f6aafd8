/*
 * Builds the node trees for choosing a kind of battle. QuestSelectPrefab::Layout describes one
 * tile, Of fills a tile with its texts and picture path, and QuestSelectView::Layout arranges five
 * such tiles in three rows. QuestSelectController::Layout puts that view on the page beside the
 * tutorial and adds the component that handles menu restrictions.
 */
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/quest/select/quest_select_controller.h"
#include "outgame/tutorial/guided_battle_tutorials.h"
#include "screen/restriction/menu_restriction_controller.h"

namespace Lumo {

using namespace ui;

// Both campaign tags sit in one row bound to objApEventBlock, so the pair can be switched as a
// block while each tag keeps its own reference. The badge node is bound twice, once as the block
// to show or hide and once as the text that holds the count.
Node QuestSelectPrefab::Layout() {
  return Pressable(TitledPostcard(imageIcon, textTitle, textExplanation,
                                  {Row({Tag("キャンペーン中", Hue::Red).As(objCampaingBadge),
                                        Tag("クイズ開催中", Hue::Violet).As(objQuizQuestBadge)})
                                       .Gap(6)
                                       .At(Anchor::TopRight, -14, -14)
                                       .As(objApEventBlock),
                                   LockCover().As(objLockBlock), NewMark().As(objNew),
                                   Badge().As(objBadgeBlock).As(textQuestCount)}))
      .OnTap(this, &QuestSelectPrefab::OnClick);
}

// The setter captures by value, so the strings stay valid when it runs after this call has
// returned. It stores the picture path without loading anything: "festival" becomes
// "Asset/Image/Quest/Chapter/chapter_festival.png".
Node QuestSelectPrefab::Of(std::string title, std::string explanation, std::string place) {
  return View<QuestSelectPrefab>().Set<QuestSelectPrefab>([=](QuestSelectPrefab& tile) {
    tile.textTitle->SetText(title);
    tile.textExplanation->SetText(explanation);
    tile.picturePath = "Asset/Image/Quest/Chapter/chapter_" + place + ".png";
  });
}

// Inside a row, Width(0) with Grow() makes neighbours share the space regardless of their content.
// For the two restricted tiles these settings go on the Lockable wrapper, because the wrapper, not
// the tile, is the row's child.
Node QuestSelectView::Layout() {
  const auto tile = QuestSelectPrefab::Of;
  return Column(
             {
                 FromRight(tile("メインバトル", "消えた星灯を追って、旅団と旅に出よう", "meadow")
                               .Named("Main")
                               .As(objMainQuest))
                     .Grow(1.4f),
                 FromRight(Row({tile("イベントバトル", "期間限定の報酬を集めよう", "festival")
                                    .Named("Event")
                                    .As(objEventQuest)
                                    .Width(0)
                                    .Grow(),
                                Lockable(MenuRestrictionType::BattleCharacter,
                                         tile("キャラクターバトル", "仲間たちの物語をたどろう", "coast")
                                             .Named("Side")
                                             .As(objSideQuest),
                                         Anchor::Center)
                                    .Width(0)
                                    .Grow()})
                               .Gap(12))
                     .Grow(),
                 FromRight(
                     Row({Lockable(
                              MenuRestrictionType::BattleOriginal,
                              tile("オリジナルバトル", "語られなかった旅へ", "town").Named("Original").As(objQvQuest),
                              Anchor::Center)
                              .Width(0)
                              .Grow(),
                          tile("トレーニングバトル", "特別なパーティで戦い方を学ぼう", "forest")
                              .Named("Training")
                              .As(objTrainingQuest)
                              .Width(0)
                              .Grow()})
                         .Gap(12))
                     .Grow(),
             })
      .Gap(12);
}

// The restriction controller is added to this controller's own scene object, so it is not part of
// the page tree returned here.
Node QuestSelectController::Layout() {
  UseBackground(kBackground, kFeatured);
  menuRestriction = Object()->AddComponent<MenuRestrictionController>();
  return Page(Stack(
      {View<QuestSelectView>().As(selectView).Width(800).Dock(Edge::Right), View<TutorialQuestSelect>().As(tutorial)}));
}

}  // namespace Lumo
