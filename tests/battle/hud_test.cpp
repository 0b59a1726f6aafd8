#include "base/seq.h"
#include "battle/core/damage_data.h"
#include "battle/hud/battle_counters.h"
#include "battle/hud/popup_point_controller.h"
#include "battle/presentation/music_switch_cutin_controller.h"
#include "battle/skill/special_attack.h"
#include "data/master/records/music.h"
#include "engine/ui/ui_text.h"
#include "tests/battle/battle_field.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

using Texts = std::vector<std::string>;

Texts ShownBy(const Component& view) {
  const auto shown = seq::Where(view.Object()->GetComponentsInChildren<UiText>(true),
                                [](const auto& text) { return text->IsActiveAndEnabled(); });
  return seq::Select(shown, [](const auto& text) { return text->PlainText(); });
}

using Hud = BattleField;

TEST_F(Hud, TheScoreCountsUpAndEndsExactly) {
  const auto panel = Instantiate<ScorePanelController>(ui::View<ScorePanelController>(), battle->Object());
  panel->ReflectImmediately(1000);
  panel->CountUpDamageScore(2000);
  RunSeconds(0.25f);
  EXPECT_NEAR(panel->displayScore, 1550, 100);
  RunSeconds(0.35f);
  EXPECT_EQ(ShownBy(*panel), (Texts{"SCORE", "2,000"}));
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
  RunSeconds(2.8f);
  EXPECT_EQ(ShownBy(*popup), (Texts{"12,345", "CRITICAL! WEAK!"}));
  RunSeconds(0.4f);
  EXPECT_EQ(ShownBy(*popup), Texts());
}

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
    battle->ConditionalSkill->SetSkillData(skill, user, battle.Get(), nullptr);
    EXPECT_EQ(battle->ConditionalSkill->playType, each.play);
    EXPECT_EQ(battle->ConditionalSkill->effectType, each.kind);
  }
}

TEST(MusicSwitchCutin, ShowsFiveSongsAroundTheEquippedOne) {
  SharedList<MusicMstRecord> songs;
  while (songs.size() < 9) songs.push_back(MakeShared<MusicMstRecord>());
  for (const auto& [equipped, first] : {std::pair(1, 0), {4, 2}, {7, 4}}) {
    EXPECT_EQ(MusicSwitchCutinController::pickMusicMst(songs, songs[equipped]),
              SharedList<MusicMstRecord>(songs.begin() + first, songs.begin() + first + 5));
  }
  songs.resize(3);
  EXPECT_EQ(MusicSwitchCutinController::pickMusicMst(songs, nullptr), songs);
}

}  // namespace
}  // namespace Lumo
