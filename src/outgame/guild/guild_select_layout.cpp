/*
 * Builds the guild hub's node tree and binds its parts to the references that the controller and
 * the views use later. The controller's page holds the button view and the tutorial view, and the
 * button view arranges four elements in two rows of two. Each element gets its fixed texts and
 * picture path here, while badges and tap actions arrive later through SetUI.
 */
#include "outgame/guild/guild_select_controller.h"
#include "outgame/guild/guild_select_view.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The campaign tag sits inside objApEventBlock, so both nodes have to be active for it to show;
// SetUI switches them together. The badge is a separate overlay with its own switch.
Node GuildSelectElementView::Layout() {
  return Pressable(TitledPostcard(imageIcon, textTitle, textExplanation,
                                  {Node(Tag("キャンペーン中", Hue::Red).As(objCampaingBadge))
                                       .At(Anchor::TopRight, -14, -14)
                                       .As(objApEventBlock),
                                   Badge().As(objBadgeBlock)}))
      .OnTap(this, &GuildSelectElementView::OnClick);
}

// The setter captures the three strings by value because it outlives this call. It only stores the
// picture's path, \"quest\" becoming Asset/Image/Guild/quest.png; SetUI loads the picture from it.
Node GuildSelectElementView::Of(std::string title, std::string explanation, std::string picture) {
  return View<GuildSelectElementView>().Set<GuildSelectElementView>([=](GuildSelectElementView& element) {
    element.textTitle->SetText(title);
    element.textExplanation->SetText(explanation);
    element.picturePath = "Asset/Image/Guild/" + picture + ".png";
  });
}

Node GuildSelectView::Layout() {
  using enum MenuRestrictionType;
  // Zero width plus Grow lets the two buttons of a row share it evenly, whatever the length of
  // their texts. If a row gets the full 860, the gap of 12 leaves 848, or 424 for each button.
  const auto element = [](MenuRestrictionType lock, Node button) {
    return Lockable(lock, std::move(button), Anchor::Center).Width(0).Grow();
  };
  return Column({
                    FromRight(Row({element(GuildQuestBoard,
                                           GuildSelectElementView::Of("クエストボード", "育成の素材を集めよう", "quest")
                                               .Named("QuestBoard")
                                               .As(elementQuest)),
                                   element(GuildRaidQuest, GuildSelectElementView::Of(
                                                               "レイドバトル", "仲間と大きなカゲリを討とう", "raid")
                                                               .Named("Raid")
                                                               .As(elementRaid))})
                                  .Gap(12))
                        .Grow(),
                    FromRight(Row({element(GuildWorldBoss, GuildSelectElementView::Of(
                                                               "迷宮の主", "迷宮の奥に潜む強敵に挑もう", "world_boss")
                                                               .Named("WorldBoss")
                                                               .As(elementWorldBoss)),
                                   element(GuildArena,
                                           GuildSelectElementView::Of("闘技場", "腕自慢の冒険者と競い合おう", "arena")
                                               .Named("Arena")
                                               .As(elementArena))})
                                  .Gap(12))
                        .Grow(),
                })
      .Gap(12);
}

Node GuildSelectController::Layout() {
  headeName = "ギルド";
  explainText = "挑戦するコンテンツを選択してください。";
  UseBackground("bg_ruins");
  // The As calls fill selectView, tutorial and menuRestriction, which Initialize and Open use, so
  // the layout has to be built before they run.
  return Page(Stack({View<GuildSelectView>().As(selectView).Width(860).Dock(Edge::Right),
                     View<TutorialGuildSelect>().As(tutorial)}))
      .With<MenuRestrictionController>()
      .As(menuRestriction);
}

}  // namespace Lumo
