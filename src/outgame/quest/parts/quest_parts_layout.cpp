/*
 * Builds the node trees for the components of this directory, from the unlock padlock to the side
 * quest popup. Each Layout only arranges nodes and binds them with As to the component's members;
 * texts, pictures and lists are filled later through those members by the component's own setters.
 * The popups nest the smaller views: the detail popup holds the drop and enemy view, whose two
 * strips come from one helper. Where a member is a vector, As runs once per node, so the order of
 * the nodes here decides their indices.
 */
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_scroll.h"
#include "outgame/quest/parts/quest_campaign_prefab.h"
#include "outgame/quest/parts/quest_detail_popup_view.h"
#include "outgame/quest/parts/quest_difficulty_selector.h"
#include "outgame/quest/parts/quest_popups.h"
#include "outgame/quest/parts/quest_unlock_animator.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr float kRowIconSize = 84;
// Shrinks a slot built at kIconSize to the 84 units of a row, so a list row can use the same icon
// as other screens.
constexpr float kRowIconScale = kRowIconSize / kIconSize;

// Both references are bound for the caller: grid is the row that receives the icons, scroll the
// view that moves it. The strip is 84 + 14 = 98 high, which leaves 7 above and below an icon.
Node IconStrip(std::string caption, Ref<UiScroll>& scroll, Ref<SceneObject>& grid) {
  return Row({Caption(std::move(caption)).Width(84),
              HorizontalScroll(Row().Named("Icons").Gap(6).Align(Anchor::Left).As(grid)).As(scroll).Grow()})
      .Padding(12, 0)
      .Gap(4)
      .Height(kRowIconSize + 14)
      .Background(Art::Well());
}

}  // namespace

Node QuestUnlockAnimator::Layout() {
  // The padlock shakes until 0.4 s, then grows to 2.2 times its size while it fades out by 0.8 s.
  // The rays peak at 0.5 s and are gone at 1 s, so nothing is cut off when Burst hides at 1.05 s.
  const AnimationClip unlock = AnimationClip(1.1f)
                                   .Shown("Burst", 0, 1.05f)
                                   .Rotation("Padlock", {{0, 0}, {0.1f, 14}, {0.2f, -14}, {0.3f, 14}, {0.4f, 0}})
                                   .Scale("Padlock", {{0, 1}, {0.4f, 1.1f}, {0.8f, 2.2f}})
                                   .Alpha("Padlock", {{0, 1}, {0.45f, 1}, {0.8f, 0}})
                                   .Scale("Rays", {{0, 0}, {0.4f, 0.2f}, {1, 1.4f}})
                                   .Rotation("Rays", {{0, 0}, {1, 70}})
                                   .Alpha("Rays", {{0, 0}, {0.5f, 1}, {1, 0}});
  return Stack({Stack({Picture(Art::Rays(), 320, 320).Named("Rays").Tint(Palette::Gold).Additive(),
                       Icon(Glyph::Lock, 72, Palette::Gold).Named("Padlock")})
                    .Named("Burst")
                    .Hidden()})
      .Do(Animating(AnimatorGraph()
                        .State("Idle")
                        .To("Unlock", {When::Trigger(startTriggerName)})
                        .State("Unlock", unlock)
                        .Then("Idle")
                        .With<StateMachineEventDispatcher>()))
      .As(animator);
}

Node QuestCampaignPrefab::Layout() {
  // Large enough to read on a chapter's side tile at the smallest window, where the plate is drawn at half its size.
  return Row({Icon(Glyph::Sparkle, 24, Palette::Gold), Small().FontSize(18).As(textCampaignName).Grow(),
              Caption().FontSize(TypeSize::Small).As(textLimitTime)})
      .Gap(6)
      .Padding(12, 0)
      .Align(Anchor::Left)
      .Size(380, 44)
      .Background(Art::Button(Hue::Red));
}

Node QuestDifficultySelector::Layout() {
  // Runs once per difficulty and adds one entry each to selectors and lockCovers, and one padlock
  // to unlockAnimators, so the same index means the same difficulty in all three.
  const auto choice = [this](Difficulty difficulty) {
    const auto report = Guard([this, difficulty](bool isOn) {
      if (isOn) OnChangeDifficulty(difficulty);
    });
    // The selector plays its own tap sound, so the chip adds none. The cover takes the tap, so that a locked toggle
    // never goes on.
    Node cover = Image(Art::Rounded())
                     .Tint(Palette::Veil.WithAlpha(0.4f))
                     .Named("Lock" + EnumName(difficulty))
                     .Add({Icon(Glyph::Lock, 24, Palette::Gold).At(Anchor::Left, 6),
                           View<QuestUnlockAnimator>().As(unlockAnimators)})
                     .OnTap(Guard([this, difficulty] { OnChangeDifficulty(difficulty); }));
    // A switch turns one chip off and another on. Since report passes on only the chip that goes
    // on, the listener hears of one change, not two.
    return Stack({Chip(EnumName(difficulty), UiSound::Cue::None)
                      .On(difficulty == Difficulty::Normal)
                      .OnToggle(report)
                      .As(selectors),
                  cover.As(lockCovers)})
        .Size(132, 48);
  };
  return ToggleGroup(Row(seq::Select(QuestCommonConst::GetDifficulties(), choice)).Gap(6));
}

// The clear stamp's veil follows the icon and the bonus tag, and the reward labels follow the
// veil. Only the check mark pulses, between 1 and 1.15 times its size, as the tween sits on it and
// not on the veil.
Node QuestSceneInfoItemListPrefab::Layout() {
  const auto label = [](std::string text, Hue hue) {
    return Tag(std::move(text), hue).Scale(0.72f).At(Anchor::Top, 0, 6);
  };
  return Stack({IconSlot().Scale(kRowIconScale).As(transCover), label("確率UP", Hue::Red).As(objDropUp),
                Tag("ボーナス", Hue::Violet).Scale(0.72f).At(Anchor::Bottom).As(objBonus),
                Image(Art::Rounded())
                    .Tint(Palette::Veil)
                    .As(objClearStamp)
                    .Add(Icon(Glyph::Check, 56, Palette::Green)
                             .Do(Scaling(1, 1.15f, 0.7f, {.style = TweenStyle::PingPong}))
                             .As(clearStampPulse)),
                label("初回", Hue::Gold).As(objRewardLabelList), label("ミッション", Hue::Blue).As(objRewardLabelList)})
      .Size(kRowIconSize, kRowIconSize);
}

// Ground and frame use rarity 0 for every enemy. The picture is inset by 5 to stay within the
// frame, and the attribute comes last so that it lies over the corner.
Node EnemyIconBaseView::Layout() {
  return Stack({Image(Art::RarityGround(0)), Image().Inset(5).As(imageEnemyIcon), Image(Art::RarityFrame(0)),
                Image().Size(38, 38).At(Anchor::TopLeft).As(imageAttributeIcon)})
      .Size(kIconSize, kIconSize);
}

// Blocking lets the row itself take the pointer, which the long tap of QuestSceneInfoListBase
// depends on.
Node QuestSceneInfoEnemyListPrefab::Layout() {
  return Stack({IconSlot().Scale(kRowIconScale).As(objCover)}).Size(kRowIconSize, kRowIconSize).Blocking();
}

// The bubble starts hidden and is shared by all enemies: setActiveListLongTap gets the state, the
// position and the held row.
Node QuestDropAndEnemyView::Layout() {
  return Column({IconStrip("ドロップ", scrollItem, transGridItem).Named("Drops"),
                 IconStrip("出現する敵", scrollEnemy, transGridEnemy).Named("Enemies"),
                 Panel(Row({Image().Size(64, 64).As(imageMiniInfoEnemy),
                            Image().Size(34, 34).As(imageMiniInfoEnemyAttribute),
                            Label().As(textMiniInfoEnemyName).Grow()})
                           .Gap(8)
                           .Align(Anchor::Left))
                     .Size(250, 96)
                     .At(Anchor::Center)
                     .As(objMiniInfoBlock)
                     .Hidden()})
      .Gap(6);
}

// The lit star lies over the muted one in the same 26 by 26 slot, so the title doesn't shift when
// the mark changes.
Node QuestSceneMissionItem::Layout() {
  return Row({Stack({Icon(Glyph::Star, 24, Palette::Muted).As(imgClearOff),
                     Picture(Art::RarityStar(), 26, 26).As(imgClearOn)})
                  .Size(26, 26),
              Small().As(textDescription).Grow()})
      .Gap(8)
      .Align(Anchor::Left)
      .Height(28);
}

Node QuestSceneMissionItem::StarOnly() {
  // The width is that of the star's slot. The text is switched off but stays bound, so
  // textDescription still refers to a node.
  return View<QuestSceneMissionItem>().Width(26).Set<QuestSceneMissionItem>(
      [](QuestSceneMissionItem& item) { item.textDescription->SetActive(false); });
}

Node QuestDetailPopupView::Layout() {
  return PopupBody(
      820, 0,
      Column({Row({Stat(CommonConst::AP_NAME, Number().As(textAp)).Grow(), Stat("推奨Lv.", Number().As(textLv)).Grow(),
                   Stat("バトル数", Number().As(textWave)).Grow()})
                  .Gap(8),
              View<QuestDropAndEnemyView>().As(rows)})
          .Gap(10),
      {CloseButton()});
}

Node PopupAttackConditionsView::Layout() {
  // The fixed height bounds the well, which grows into what the heading leaves; longer conditions
  // scroll inside it.
  return PopupBody(720, 420, Column({Heading("出撃条件"), Well(Scroll(Paragraph().As(textConditions))).Grow()}).Gap(10),
                   {CloseButton()});
}

// Only OK leads to actionOk, through OnClickOk; the cancel button just closes. SetUI has to run
// before the popup can be answered, since it supplies that action.
Node PopupSideQuest::Layout() {
  return PopupBody(
      640, 0,
      Column({Image().Height(200).As(imageScene), Title().As(textSceneName), Message().As(textDescription)}).Gap(12),
      {CloseButton("キャンセル"), Closing(PrimaryButton("OK").OnTap(this, &PopupSideQuest::OnClickOk))});
}

}  // namespace Lumo
