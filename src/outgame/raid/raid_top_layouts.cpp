// The layouts that show a raid: its row on the raid top, and the popup with the boss's details.
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "outgame/raid/raid_result_controller.h"
#include "outgame/raid/raid_top_list_prefab.h"
#include "outgame/raid/raid_top_popup_boss_info.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Has to hold the fixed heights inside the row: the boss cover takes 124 and the button column 44
// + 14 + 60 = 118.
constexpr float kRowHeight = 150;

// The difficulty marks, by the difficulty's number: normal, hard, easy.
std::vector<Shared<Sprite>> DifficultySprites() {
  // The rows index this list with the difficulty cast to a number, so its order must follow the
  // enum. The boss popup's battle view takes the same list.
  return {Art::Tag(Hue::Blue), Art::Tag(Hue::Red), Art::Tag(Hue::Green)};
}

// A mark whose colour names the difficulty; its text is the same for all, so the colour carries it.
Node DifficultyMark(Ref<UiImage>& image, Ref<UiText>& name) {
  // The blue tag is only the picture a mark starts with; a row sets its own sprite and text when a
  // record is bound.
  return Stack({Image(Art::Tag(Hue::Blue)).Inset().As(image), Small().FontSize(16).Align(Anchor::Center).As(name)})
      .Size(84, 28);
}

// Binds the whole tag as a scene object, so that a row can switch the stamp on and off with
// SetActive.
Node Stamp(std::string text, Hue hue, Ref<SceneObject>& bind) {
  return Tag(std::move(text), hue).Width(150).Height(40).FontSize(22).Rotation(-12).As(bind);
}

}  // namespace

// Builds the quest block and the battle block into every row, one over the other, since a recycled
// row may show either; SetUI switches one of them on. The members bound here are used by SetUI
// without a check, so the layout must be built before a record is bound.
Node RaidTopListPrefab::Layout() {
  spriteBossTypeIconArr = DifficultySprites();
  const Node boss = Stack({Image(Art::Rounded()).Tint(Palette::Night).Inset(), Image().Inset(4).As(bossImage),
                           Image().Size(40, 40).At(Anchor::TopLeft, -6, -6).As(bossAttributeIcon)})
                        .Size(124, 124)
                        .As(objBossCover);
  // Each call adds one check image to challengeStamps. The three calls in the quest block
  // therefore give indexes 0 to 2 from left to right, and SetQuestUI lights them in that order.
  const auto stampSlot = [this] {
    return Stack({Image(Art::Ring()).Tint(Palette::Muted).Inset(),
                  Image(Art::Icon(Glyph::Check)).Tint(Palette::Gold).Inset(4).As(challengeStamps)})
        .Size(34, 34);
  };
  const Node quest =
      Column({Row({DifficultyMark(imageQuestBossTypeIcon, textQuestDifficulty), Label().As(textQuestName).Grow()})
                  .Gap(10)
                  .Height(34),
              Row({Caption("ボス"), Label().As(textQuestBossName).Grow()}).Gap(10).Height(32),
              Row({Caption("本日の挑戦"), stampSlot(), stampSlot(), stampSlot(), Spacer(), Caption("推奨戦力"),
                   Number().As(textRecommendStrength).Width(90)})
                  .Gap(8)
                  .Height(36)})
          .Gap(6)
          .As(objQuest);
  const Node owner = Stack({}).Size(kIconSize, kIconSize).As(objCardCover);
  const Node battle =
      Row({owner, Column({Row({DifficultyMark(imageBossTypeIcon, textDifficulty), Label().As(textName).Grow(),
                               Tag("救援要請中", Hue::Violet).As(objHelpIcon)})
                              .Gap(10)
                              .Height(34),
                          Column({Row({Caption("HP"), Number().As(textHp).Grow()}).Gap(8).Height(28),
                                  Gauge(Hue::Gold).As(gaugeHp).Then(Guard([this] {
                                    // The gauge colour is set on the "Fill" image inside the
                                    // slider, which can be looked up only once the gauge exists.
                                    // Without gaugeImage, SetEnemyGaugeColor returns at once and
                                    // the colour never changes.
                                    gaugeImage = gaugeHp->Object()->FindDescendant("Fill")->GetComponent<UiImage>();
                                  }))})
                              .Gap(2)
                              .As(objBossHpBar),
                          Row({Small().As(textLimitTime).Width(200), Caption("主催"), Label().As(textUserName).Grow()})
                              .Gap(8)
                              .Height(30)})
                      .Gap(6)
                      .Width(0)
                      .Grow()})
          .Gap(10)
          .As(objBattle);
  // The names "Win" and "Lose" are the paths that the animation clips address, so renaming a stamp
  // means changing its clip as well.
  Node result =
      Stack({Stamp("討伐成功", Hue::Gold, objWinImage).Named("Win"),
             Stamp("逃亡", Hue::Dark, objLoseImage).Named("Lose")})
          .Size(160, 100)
          .With<Animator>([](Animator& animator) {
            // Over half a second the stamp shrinks from 2.5 times its size to its own, while its
            // alpha reaches 1 after 0.3 seconds, before the shrinking ends.
            const auto clip = [](const char* path) {
              return AnimationClip(0.5f)
                  .Scale(path, {{0, 2.5f}, {0.5f, 1, Ease::OutCubic}})
                  .Alpha(path, {{0, 0}, {0.3f, 1}});
            };
            // SetResultStamp plays "Win" or "Lose" by these state names. "Idle" has no clip, so it
            // moves nothing.
            animator.SetGraph(AnimatorGraph().State("Idle").State("Win", clip("Win")).State("Lose", clip("Lose")));
          })
          .As(resultStampAnim)
          .As(objResultImage);
  // Only the reward-up campaign has an element here. A campaign of another type still lights the
  // campaign tag beside it, through IsCampaign, but shows no rate.
  const Node campaigns =
      Row({Row({Tag("報酬UP", Hue::Gold).Width(84), Small("×").FontSize(18), Small().FontSize(18).As(labelRate)})
               .Gap(4)
               .Width(130)
               .With<RaidCampaignPartsElement>(
                   [](RaidCampaignPartsElement& element) { element.campaignType = RaidCampaignType::rewardUp; })})
          .With<RaidCampaignParts>()
          .As(campaignParts);
  const Node cost = Stat("CP", Number().As(textCp)).Width(120).As(objCp);
  // SetUI decides which of these buttons a tab shows. In the lower row it shows either the reward
  // button or the battle button, never both, so the two can share the place. Taps go to the row's
  // own methods, which pass them on to the list view.
  Node buttons =
      Column({Row({SmallButton("ボス情報").OnTap(this, &RaidTopListPrefab::OnclickPlayInfo).As(objButtonPlayInfo),
                   SmallButton("報酬情報").OnTap(this, &RaidTopListPrefab::OnClickRewardInfo).As(objButtonRewardInfo),
                   SmallButton("編成").OnTap(this, &RaidTopListPrefab::OnClickDeck).As(objButtonDeck),
                   SmallButton("詳細").OnTap(this, &RaidTopListPrefab::OnClickInfo).As(objButtonInfo)})
                  .Gap(8)
                  .Align(Anchor::Right)
                  .Height(44),
              Row({Button("報酬受取", Hue::Gold)
                       .Width(200)
                       .OnTap(this, &RaidTopListPrefab::OnClickGetReward)
                       .As(objButtonGetReward),
                   Button("バトル", Hue::Gold)
                       .Width(200)
                       .OnTap(this, &RaidTopListPrefab::OnClickBattle)
                       .As(objButtonBattle)})
                  .Align(Anchor::Right)
                  .Height(60)})
          .Gap(14);
  // Quest, battle and result share one stack: the first two exclude each other, and the stamps lie
  // at the right of the battle block.
  return LongTappable(Cell(Row({boss, Stack({quest, battle, result.At(Anchor::Right)}).Width(0).Grow(),
                                Column({Row({Tag("キャンペーン", Hue::Red).Width(110).As(objCampaignOpen), campaigns})
                                            .Gap(6)
                                            .Height(30),
                                        cost})
                                    .Gap(10)
                                    .Width(250),
                                buttons.Width(392)})
                               .Gap(14)
                               .Align(Anchor::Left)))
      .Height(kRowHeight)
      .As(longTapView)
      .Then(Guard([this] {
        // This wiring uses campaignParts, labelRate and longTapView, so it runs after the nodes
        // are bound.
        raidEnemyGaugeColor = Object()->AddComponent<RaidEnemyGaugeColor>();
        // The borders must rise, because the first one not below the HP share wins: 20 percent is
        // red, 21 to 50 is orange, and 51 upwards is green.
        raidEnemyGaugeColor->hpGaugeColors = {{20, Palette::Red}, {50, Palette::Orange}, {100, Palette::Green}};
        // The argument true makes the search include inactive objects, as campaign elements are
        // switched off while they have nothing to show.
        const auto rewardUp = campaignParts->Object()->GetComponentInChildren<RaidCampaignPartsElement>(true);
        rewardUp->labelUpRate = labelRate;
        campaignParts->campaignElements = {rewardUp};
        // The long tap covers the whole row, whatever it shows; LongTapCard itself turns away
        // stages and records without a card.
        longTapView->actionLogTap = Guard([this] { LongTapCard(); });
      }));
}

// The level label starts hidden, so code that wants to show it must switch it on as well as set
// its text.
Node RaidEnemyInfoView::Layout() {
  return Row({Stack({Image(Art::Rounded()).Tint(Palette::Night).Inset(), Image().Inset(4).As(enemyIcon),
                     Image().Size(36, 36).At(Anchor::TopLeft, -4, -4).As(enemyAttributeIcon)})
                  .Size(110, 110),
              Column({Label().As(enemyName), Small().As(enemyLevel).Hidden(),
                      Row({Caption("HP"), Number().As(enemyHealth).Grow()}).Gap(8).Height(28),
                      Gauge(Hue::Red).As(enemyHealthBar)})
                  .Gap(6)
                  .Width(0)
                  .Grow()})
      .Gap(14)
      .Height(110);
}

// The sprites are filled here, before the view is given a battle, in the same order that the rows
// use.
Node RaidBattleInfoView::Layout() {
  difficultySprites = DifficultySprites();
  return Row({DifficultyMark(difficultyIcon, difficultyLabel), Small().As(remainTimeLabel).Grow(),
              Tag("救援要請中", Hue::Violet).As(helpRequestObj)})
      .Gap(10)
      .Height(30);
}

// Nests the enemy view and the battle view, each with a layout of its own, above the owner, the
// help buttons and the list of participants.
Node RaidTopPopupBossInfo::Layout() {
  const Node enemy =
      Column({View<RaidEnemyInfoView>().As(enemyInfoView), View<RaidBattleInfoView>().As(raidInfoView)}).Gap(8);
  const Node owner =
      Row({Stack({}).Size(kIconSize, kIconSize).Scale(0.7f).Width(80).As(objCoverPlayer),
           Image().Size(48, 48).As(imageUserIcon),
           Column({Row({Label().As(textPlayerName), Small().As(textPlayerLv)}).Gap(10).Align(Anchor::Left),
                   View<UserSymbolView>().As(userSymbolView)})
               .Width(0)
               .Grow(),
           Column({Caption("攻撃回数"), Number().As(textAddNum)}).Width(100),
           Column({Caption("ダメージ"), Number().As(textAllDamage)}).Width(140)})
          .Gap(10)
          .Height(90);
  // Both help buttons sit under objHelpButton, so one switch shows or hides the pair.
  const Node help = Row({Button("みんなに救援要請").OnTap(this, &RaidTopPopupBossInfo::OnClickHelpCallAll),
                         Button("フレンドに救援要請").OnTap(this, &RaidTopPopupBossInfo::OnClickHelpCallFriend)})
                        .Gap(16)
                        .Align(Anchor::Center)
                        .Height(60)
                        .As(objHelpButton);
  // The list of participants and the text for an empty one share the same 200 high stack, so the
  // popup keeps its size whichever is shown. The text starts hidden.
  return PopupBody(
      1000, 0,
      Column({Panel(enemy), Heading("主催者"), owner, help, Heading("参加者"),
              Stack({LoopList().As(scrolLoop), Centered(Label("参加者はいません。")).As(objNoneList).Hidden()})
                  .Height(200)})
          .Gap(8),
      {CloseButton("閉じる")});
}

}  // namespace Lumo
