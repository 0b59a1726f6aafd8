// The tutorial battle's scene and its script.
#include "battle/hud/battle_hud.h"
#include "battle/mode/battle_field_layout.h"
#include "battle/mode/stage_pieces.h"
#include "battle/mode/tutorial/quest_battle_tutorial_manager.h"
#include "battle/mode/tutorial/tutorial_battle_controller.h"
#include "battle/party/battle_friend_help_manager.h"
#include "battle/unit/unit_manager.h"
#include "engine/animation/animator.h"
#include "screen/character/lip_sync.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// The numbers of the AutoBattle steps are fixed: see BattlePauseStepCntList.
std::vector<TutorialBattleController::StepData> Steps() {
  using enum TutorialBattleController::SpecialWork;
  // Each entry gives the work, caption, preset, voice and picture in that order; what is left out
  // stays empty. Counting from 0, the AutoBattle entries stand at 3, 6 and 12, so adding or
  // removing an entry before them shifts them away from the header's constants. Each follows a
  // ResumeBattle, because leaving that step is what sets the fight going.
  return {
      {None, "たいへん、カゲリに操られた獣たちだよ！\nルミが戦い方を教えるね。", "surprised", "alarm"},
      {None, "バトルは自動で進むよ。\n素早いキャラクターから順に攻撃するんだ。", "normal", "explain",
       "tutorial_battle_speed"},
      {ResumeBattle, "ブチイヌが飛びかかってくる！\nガレック、気をつけて！", "angry", "alarm"},
      {AutoBattle},
      {None, "下のゲージがみんなのHPだよ。\n全員が倒れると負けになっちゃう。", "sad", "explain"},
      {ResumeBattle, "次はガレックの番。お返しだ！", "smile", "cheer"},
      {AutoBattle},
      {SkillPanelDispOn, "いい調子！ 必殺技を使えば、\n敵をまとめてやっつけられるよ。", "smile", "cheer",
       "tutorial_battle_skill"},
      {GuideCursorToGarrecCutinSkillPanel, "ガレックの必殺技「大地割り」をタップしてみて！", "normal", "tap"},
      {GarrecCutinSkillAnimation},
      {GoNextWave},
      {ResumeBattle},
      {AutoBattle},
      {SkillPanelRecast, "使った必殺技は、パネルがたまるまで\nひと休み。時間がたてばまた使えるよ。", "normal",
       "explain"},
      {AfterSkill, "パネルが光ったら準備完了！\nルカの必殺技も、もう使えるね。", "smile", "cheer"},
      {GuideCursorToMusicSwitchReady, "手ごわい相手には、思い出の力を借りよう。\n「メモリー」をタップ！", "surprised",
       "tap"},
      {GuideCursorMusicSwitchUnitSelect, "力を受け取るキャラクターを選ぶよ。\nルカをタップしてね。", "normal", "tap"},
      {MusicAnimation},
      {GuideCursorToAldricCutinSkill, "ルカの攻撃力が上がったよ！\n「スターブレイズ」で決めちゃおう！", "smile",
       "cheer"},
      {AldricCutinSkillAnimation},
      {TutorialFinish},
  };
}

// The clip finds the parts it moves by name, so the node must contain children named as in the
// clip.
Node Looping(Node node, AnimationClip clip) {
  return node.Do(Animating(AnimatorGraph().State("Loop", clip.Looping())));
}

// The outer node keeps its place above the target while the inner Tip bobs. At its lowest the
// arrow's bottom edge is at 104 - 42 = 62, just inside the 130-high target, whose top is at 65; at
// its highest it is at 86. The bob starts and ends at 24, so the loop has no jump.
Node LeadArrow() {
  return Looping(Stack({Icon(Glyph::Down, 84, Palette::Gold).Named("Tip").At(Anchor::Center)}),
                 AnimationClip().Y("Tip", {{0, 24}, {0.35f, 0, Ease::InQuad}, {0.7f, 24, Ease::OutQuad}}))
      .Size(84, 84)
      .At(Anchor::Center, 0, 104);
}

}  // namespace

// The name tag sits inside CaptionObj with the text, so both appear and vanish together. The box
// reaches from 276 down to 144, which keeps it above the picture, whose top is at -20 + 135 = 115.
Node TutorialBattleController::CaptionLayout() {
  return Stack({Panel(Paragraph().FontSize(TypeSize::Large).Align(Anchor::Left).As(CaptionText).Padding(20, 8)),
                Tag("ルミ", Hue::Gold).Width(110).At(Anchor::TopLeft, 24, 16)})
      .Size(760, 132)
      .At(Anchor::Center, 130, 210)
      .As(CaptionObj);
}

// Adds one entry to each of three lists: the mark, the button and their common parent. Their
// positions in the lists come from the order of the calls, so the guides must be built in the
// order of FeatureSupportObjectIndies.
Node TutorialBattleController::GuideLayout(int index) {
  // The ring grows from 91 to 169 across while it fades out. It is invisible when the clip starts
  // again, which hides the jump back to the small size.
  const Node mark =
      Looping(Stack({Picture(Art::Ring(), 130, 130).Tint(Palette::Gold).Named("Ripple")}),
              AnimationClip().Scale("Ripple", {{0, 0.7f}, {0.9f, 1.3f}}).Alpha("Ripple", {{0, 1}, {0.9f, 0}}));
  return Stack({Node(mark).As(TapPanelGuide),
                Tappable().Named("Target").OnTap(this, &TutorialBattleController::ButtonWork).As(featureObjectButtons)})
      .Named("Guide" + std::to_string(index + 1))
      .Size(130, 130)
      .At(Anchor::Center)
      .As(leadArrowParentTransforms);
}

Node TutorialBattleController::Layout() {
  // The script is filled in here, before Initialize goes through it for pictures and before Step()
  // can read it.
  tutorialStepData = Steps();
  richSpineAssetName = "ch_lumi.asset";
  voiceCueSheetName = "tutorial_battle";
  // Later entries lie above earlier ones. The copies must come after the dimming to look lit, and
  // the guides after both the full-screen button and the copies so that their targets receive the
  // tap. The number of guides is the last enumerator plus one, 3 + 1 = 4; a control added to the
  // enum after it would get no guide unless this count follows.
  Node overlay = Stack({
      Solid(Palette::Night.WithAlpha(0.55f)).As(BlackRect),
      View<OutgameRichSpineView>()
          .With<OutgameRichSpineVoiceLipSync>()
          .As(richSpineView)
          .Size(600, 600)
          .At(Anchor::Center, -420, 90),
      Panel(Image().As(CaptionImage).Size(480, 270)).At(Anchor::Center, 130, -20).As(CaptionImageObj),
      CaptionLayout(),
      Tappable().Named("Next").OnTap(this, &TutorialBattleController::ButtonWork).As(fullScreenButton),
      Stack().As(FeatureObjParent),
      Stack(Repeat(AldricCutinSkill + 1, [this](int index) { return GuideLayout(index); })),
      LeadArrow().As(leadArrowObj),
  });
  // The lock lies below the victory banner, whose tap must get through.
  return Stack({Stack({Stack().Blocking()}).OnScreen(StageOrder::kWaveCutin).As(GameTapLockRect),
                overlay.Named("Tutorial").OnScreen(StageOrder::kTutorial).As(TutorialObj).Hidden()})
      .Position({});
}

// Builds the scene and ties its parts together. The wave controller is not linked here, as it
// receives the manager through its own Init. The loading cover comes last so that it hides
// everything before it, including the guide while she is being loaded.
Node QuestBattleTutorialManager::Layout() {
  // Generic, because the friend help manager and the script are unrelated types that both have a
  // battleManager. The target system calls its reference tutorial and therefore needs a function
  // of its own.
  const auto link = [this](auto& part) { part.battleManager = this; };
  return Stack({BattleField(*this, BattleSide(View<UnitManager>(), false, 3), BattleSide(View<UnitManager>(), true, 5),
                            View<TutorialTargetSelectSystem>().Set<TutorialTargetSelectSystem>(
                                [this](TutorialTargetSelectSystem& system) { system.tutorial = this; })),
                View<BattleFriendHelpManager>().Set<BattleFriendHelpManager>(link).As(battleFriendHelpManager),
                BattleHud(*this, 3, {CounterPlate("TURN", Number().As(TurnCountText)).At(Anchor::TopLeft, 16, -12)}),
                View<TutorialWaveController>().As(waveController),
                ResultBanner(true, Method(this, &QuestBattleTutorialManager::TransitionAfterWin)).As(ResultWinAnim),
                View<TutorialBattleController>().Set<TutorialBattleController>(link).As(tutorialBattleController),
                LoadingCover(*this)})
      .Position({});
}

}  // namespace Lumo
