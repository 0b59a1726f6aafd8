/*
 * Drives the battle's on-screen parts on a battle field and reads back what they show: the score,
 * the damage popup, a skill's way of playing, a mirrored cut-in and the choice of songs. The timed
 * tests act, let a stretch of time run and then look at the labels, so their checks stand on both
 * sides of a moment and depend on the sum of the waits before them.
 */
#include "app/application.h"
#include "base/seq.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/data/damage_data.h"
#include "battle/hud/battle_counters.h"
#include "battle/hud/popup_point_controller.h"
#include "battle/presentation/music_switch_cutin_controller.h"
#include "battle/presentation/skill_animation_controller.h"
#include "battle/presentation/skill_animation_event.h"
#include "battle/skill/special_attack.h"
#include "data/master/records/music.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_text.h"
#include "kits/media/asset_bundle.h"
#include "kits/skeleton/skeleton_animation.h"
#include "tests/battle/battle_field.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

using Texts = std::vector<std::string>;

Texts ShownBy(const Component& view) {
  // Inactive texts are fetched too and then filtered, so a comparison covers which labels show as
  // well as their order in the hierarchy.
  const auto shown = seq::Where(view.Object()->GetComponentsInChildren<UiText>(true),
                                [](const auto& text) { return text->IsActiveAndEnabled(); });
  return seq::Select(shown, [](const auto& text) { return text->PlainText(); });
}

using Hud = BattleField;

TEST_F(Hud, TheScoreCountsUpAndEndsExactly) {
  const auto panel = Instantiate<ScorePanelController>(ui::View<ScorePanelController>(), battle->Object());
  panel->ReflectImmediately(1000);
  panel->CountUpDamageScore(2000);
  // At 0.25 s the count is still under way, between 1450 and 1650. At 0.6 s in all it must have
  // come to rest on 2000 itself, not on a value near it.
  RunSeconds(0.25f);
  EXPECT_NEAR(panel->displayScore, 1550, 100);
  RunSeconds(0.35f);
  EXPECT_EQ(ShownBy(*panel), (Texts{"SCORE", "2,000"}));
  // A target below the shown score is taken at once: no time runs before the check, so there is no
  // count downwards.
  panel->CountUpDamageScore(5);
  EXPECT_EQ(panel->displayScore, 5);
}

TEST_F(Hud, APopupShowsItsMarksUntilThreeSecondsAfterTheLastHit) {
  const auto popup = Instantiate<PopupPointController>(ui::View<PopupPointController>(), battle->Object());
  const auto hit = DamageData::Plain(12345, DamageData::SourceType::NormalAttack);
  hit->damageType = DamageData::DamageType::Strong;
  popup->DamagePopup(hit);
  EXPECT_EQ(ShownBy(*popup), (Texts{"12,345", "WEAK!"}));
  RunSeconds(1);
  hit->isCritical = true;
  popup->DamagePopup(hit);
  // This makes 3.8 s since the first hit but 2.8 s since the second, so the popup is still up
  // because the second hit began the three seconds anew. The next 0.4 s bring it to 3.2 s and end
  // it.
  RunSeconds(2.8f);
  EXPECT_EQ(ShownBy(*popup), (Texts{"12,345", "CRITICAL! WEAK!"}));
  RunSeconds(0.4f);
  EXPECT_EQ(ShownBy(*popup), Texts());
}

// Such as a special's blow and its share of the target's HP: each figure is seen, and stays its own three seconds.
TEST_F(Hud, HitsThatLandAtOnceShowTheirFiguresInTurn) {
  const auto popup = Instantiate<PopupPointController>(ui::View<PopupPointController>(), battle->Object());
  const auto blow = DamageData::Plain(3285, DamageData::SourceType::SpecialAttack);
  blow->isCritical = true;
  popup->DamagePopup(blow);
  // No time has passed since the blow, so this figure waits: the first still stands at 0.3 s and
  // has given way by 0.5 s.
  popup->DamagePopup(DamageData::Plain(50000, DamageData::SourceType::SpecialAttack));
  EXPECT_EQ(ShownBy(*popup), (Texts{"3,285", "CRITICAL!"}));
  RunSeconds(0.3f);
  EXPECT_EQ(ShownBy(*popup), (Texts{"3,285", "CRITICAL!"}));
  RunSeconds(0.2f);
  EXPECT_EQ(ShownBy(*popup), (Texts{"50,000"}));
  // This hit comes at a later moment and takes the popup at once, though the 50,000 has stood for
  // less than 0.2 s. Its own three seconds start here, so it is still shown after 2.8 s and gone
  // after 3.2 s.
  popup->DamagePopup(DamageData::Plain(700, DamageData::SourceType::StateDamage));
  EXPECT_EQ(ShownBy(*popup), (Texts{"700"}));
  RunSeconds(2.8f);
  EXPECT_EQ(ShownBy(*popup), (Texts{"700"}));
  RunSeconds(0.4f);
  EXPECT_EQ(ShownBy(*popup), Texts());
}

// A cut-in's name settles the play type by itself. Without one the effects do: damage with target
// 3 plays as multi-target, damage with the default target as single-target, and no damage as
// undamaging. An attack buff listed first does not settle the kind, since the damage or recovery
// behind it goes before.
TEST_F(Hud, ASkillsEffectsDecideHowItPlays) {
  using Play = SpecialAttack::SkillPlayType;
  using Kind = SpecialAttack::SkillEffectType;
  const struct {
    std::string cutin;
    std::vector<Effect> effects;
    Play play;
    Kind kind;
  } cases[] = {
      {"cutin", {{"POISON"}}, Play::CutinSkill, Kind::DebuffType},
      {"", {{"UP_ATK_RATIO"}, {.key = "DMG_PHYSICAL", .target = 3}}, Play::MultiTargetSkill, Kind::DamageType},
      {"", {{"DMG_PECULIAR"}}, Play::SingleTargetSkill, Kind::DamageType},
      {"", {{"UP_ATK_RATIO"}, {"RECOVERY"}}, Play::UndamagingSkill, Kind::RecoveryType},
  };
  const UnitRef user = Ally();
  for (const auto& each : cases) {
    const SkillData skill{.skillEffects = seq::Select(each.effects, std::mem_fn(&Effect::Record)),
                          .cutinPrefabName = each.cutin};
    // The same skill object takes the cases in turn, so SetSkillData has to overwrite both types
    // that the case before left.
    battle->ConditionalSkill->SetSkillData(skill, user, battle.Get(), nullptr);
    EXPECT_EQ(battle->ConditionalSkill->playType, each.play);
    EXPECT_EQ(battle->ConditionalSkill->effectType, each.kind);
  }
}

// A card character on the enemy side plays its cut-in mirrored: the skill's name still reads from left to right, the
// player's figures that it hits face it, and the clip still comes to its end.
TEST_F(Hud, AMirroredCutinKeepsItsNameReadableAndEnds) {
  const UnitRef target = Ally();
  battle->skillManager->skillUser = Enemy({.figure = "sdc_0001_001_01"});
  battle->skillManager->currentSpecialAttack = battle->ConditionalSkill;
  const auto stage = Instantiate<SkillAnimationController>(ui::View<SkillAnimationController>(), battle->Object());
  stage->skillManager = battle->skillManager;
  const std::string name = "cutin_luka";
  const auto bundle = AssetBundle::LoadFromFile(DefaultContentFolder() / "served/Android/Asset/Bundle" / name);
  // The cut-in is made hidden so that its mirroring scale is in place before it first becomes
  // active.
  const auto cutin = Instantiate(bundle->LoadTemplate(name).Position({}).Hidden(), stage->Object());
  cutin->SetLocalScale({-1, 1, 1});
  cutin->SetActive(true);
  const auto events = cutin->Find("CanStop_base")->GetComponent<SkillAnimationEvent>();
  bool ended = false;
  events->SkillStart({target}, Unowned([&] { ended = true; }), nullptr, true);

  const auto worldScaleX = [](const SceneObject& object) { return object.WorldScale().x; };
  const auto copies = seq::Where(cutin->GetComponentsInChildren<SkeletonAnimation>(true), [](const auto& figure) {
    return figure->Object()->name == "Spine_Chara" && figure->Object()->layer == SkillAnimationEvent::kLayer;
  });
  // A fatal check, because the next line takes the front element, which an empty result does not
  // have.
  ASSERT_EQ(seq::Size(copies), 1);
  // The product is above zero only if both scales have the same sign: the copy faces as the target
  // does on the field, in spite of the root's scale of -1.
  EXPECT_GT(worldScaleX(*copies.front()->Object()) * worldScaleX(*target->skeletonAnimation->Object()), 0);

  // As the skill camera shows the overlay once it has come to rest: the portrait on the right, where the mirror puts
  // it, and the name on the left, reading from left to right.
  RunSeconds(1.3f);
  const Camera& lens = *cutin->Find("CanStop_base/CameraBox/SkillCamera")->GetComponent<Camera>();
  // Turns a point in the object's own space into its horizontal place in the camera's view, where
  // 0.5 is the middle.
  const auto seenAt = [&](const SceneObject& object, Vec2 local) {
    return lens.WorldToViewport(object.WorldMatrix().Point(Vec3::From(local))).x;
  };
  const SceneObject& overlay = *cutin->Find("CanStop_base/CameraBox/CutInImage");
  const SceneObject& title = *overlay.Find("SkillNameBox/SkillName");
  const Rect line = title.LocalRect();
  // Comparing the two ends of the line as the camera sees them takes in the scales of all the
  // parents at once; a title left mirrored would have its start to the right of its end.
  EXPECT_LT(seenAt(title, {line.x, line.y}), seenAt(title, {line.Max().x, line.y}));
  EXPECT_LT(seenAt(title, {}), 0.5f);
  EXPECT_GT(seenAt(*overlay.Find("Sheet/Portrait"), {}), 0.5f);
  RunSeconds(10);
  EXPECT_TRUE(ended);
}

TEST(MusicSwitchCutin, ShowsFiveSongsAroundTheEquippedOne) {
  SharedList<MusicMstRecord> songs;
  while (songs.size() < 9) songs.push_back(MakeShared<MusicMstRecord>());
  // The window of five starts two songs before the equipped one and is held inside the list of
  // nine. Song 4 gives 2 to 6, song 1 gives 0 to 4 instead of starting at -1, and song 7 gives 4
  // to 8 instead of ending at 9.
  for (const auto& [equipped, first] : {std::pair(1, 0), {4, 2}, {7, 4}}) {
    EXPECT_EQ(MusicSwitchCutinController::pickMusicMst(songs, songs[equipped]),
              SharedList<MusicMstRecord>(songs.begin() + first, songs.begin() + first + 5));
  }
  songs.resize(3);
  // With fewer than five songs the whole list comes back, here even without an equipped one.
  EXPECT_EQ(MusicSwitchCutinController::pickMusicMst(songs, nullptr), songs);
}

}  // namespace
}  // namespace Lumo
