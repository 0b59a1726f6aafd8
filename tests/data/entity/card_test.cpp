/*
 * Checks the numbers and skills worked out for a card from its master rows. The fixture installs
 * one small card family that the tests share, and individual tests add the skill rows they need.
 * Most expectations follow from that data by hand, so a change to a row in the fixture shifts
 * results in several tests.
 */
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/card/skill_enhancement_logic.h"
#include "data/entity/card/skill_utility.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/records/event.h"
#include "tests/support/player_data.h"

namespace Lumo {

namespace {

// One card: levels 1 to 40, 41 to 50 after a limit break, and a six-star stage with a rarity-up skill.
class Cards : public PlayerDataTest {
 protected:
  Cards() {
    // The rows share type and serial, which makes them stages of one card. The second starts at
    // the 500 HP where the first ends, and the cost of 999 is there to be noticed if a preview
    // copies it.
    InstallMaster<CardMstRecord>({
        {.cardMstId = 1,
         .type = "gear",
         .serial = 7,
         .maxLevel = 40,
         .rarity = 5,
         .baseHp = 100,
         .maxHp = 500,
         .skillMstId_1 = 3,
         .cost = 999},
        {.cardMstId = 2,
         .type = "gear",
         .serial = 7,
         .maxLevel = 50,
         .rarity = 5,
         .limitBreakLevel = 1,
         .baseHp = 500,
         .maxHp = 600},
        {.cardMstId = 3,
         .type = "gear",
         .serial = 7,
         .maxLevel = 70,
         .rarity = 6,
         .rareBreakLevel = 1,
         .rareBreakSkillMstId_1 = 8},
    });
    std::vector<CardLevelMstRecord> levels;
    // The comparison gives a limit break level of 0 up to level 40 and 1 above it. Each level
    // takes 10 experience.
    for (int level = 1; level <= 50; ++level)
      levels.push_back({.rarity = 5, .type = "gear", .limitBreakLevel = level > 40, .level = level, .exp = 10});
    InstallMaster(levels);
    InstallMaster<EvolutionCardMstRecord>(
        {{.evolutionCardMstId = 70, .serial = 7},
         {.evolutionCardMstId = 71, .serial = 7, .evolutionLevel = 1, .hp = 50, .passiveSkillMstId_1 = 4}});
  }

  static SkillUtility SkillsOf(const Shared<CardDetailParamEntity>& card) {
    SkillUtility skills;
    skills.Initialize(card, card->originalParameter);
    return skills;
  }
};

TEST_F(Cards, StatsFollowTheCurveOfTheStageThatTheLevelIsIn) {
  // HP is a straight line within a stage: level 20 gives 100 + 400 * 19 / 39 = 294.9, rounded to
  // 295. Card 2 uses card 1's line up to level 40, then counts from there, so level 41 gives 500 +
  // 100 / 10 = 510.
  const struct {
    int cardMstId, level, hp;
  } cases[] = {{1, 1, 100},  {1, 20, 295}, {1, 39, 490}, {1, 40, 500}, {2, 20, 295},
               {2, 40, 500}, {2, 41, 510}, {2, 49, 590}, {2, 50, 600}};
  for (const auto& [cardMstId, level, hp] : cases) {
    EXPECT_EQ(CardDetailParamEntity::CreateUnowned(cardMstId, level, 0, 0)->TotalHp(), hp)
        << cardMstId << " at level " << level;
  }
}

TEST_F(Cards, TheEvolutionBonusCountsOnce) {
  const CardDetailParamEntity preview(EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(7, 1),
                                      CardMstModelRepository::Instance()->GetByCardId(1));
  EXPECT_EQ(preview.TotalHp(), 550);
  // hp already includes the 50 that evoHp reports, so adding evoHp to it again would give 600.
  EXPECT_EQ(preview.hp, 550);
  EXPECT_EQ(preview.evoHp, 50);
  EXPECT_EQ(preview.cost, 0);
  EXPECT_EQ(CardDetailParamEntity::CreateDefault(1, 40, 1)->TotalHp(), 550);
}

TEST_F(Cards, ADefaultCardStaysWithinItsStage) {
  // The second stage begins where the first ends, so a request for level 1 is lifted to 40 and one
  // for 500 is held at 50.
  EXPECT_EQ(CardDetailParamEntity::CreateDefault(2, 1)->currentLevel, 40);
  EXPECT_EQ(CardDetailParamEntity::CreateDefault(2, 500)->currentLevel, 50);
  // An unknown id gives null and logs a single error that names it.
  EXPECT_FALSE(CardDetailParamEntity::CreateDefault(404));
  EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("cardMstId: 404")));
}

TEST_F(Cards, ALaterEventEffectReplacesAnEarlierOne) {
  const auto effect = [](int type, int value, double rate) {
    return MakeShared<EventSpecialEffectMstRecord>(
        EventSpecialEffectMstRecord{.effectType = type, .effectValue = value, .effectRate = rate});
  };
  CardDetailParamEntity card;
  card.hp = 1000;
  // Of the two type 3 effects the later one counts: 1000 * 0.3 = 300, not 150 and not the sum of
  // 450. The rate of 0.9 leaves dropEffectRate at 0.
  card.SetEventEffectValue({effect(3, 150, 0), effect(3, 0, 1.3), effect(2, 0, 1.2), effect(1, 0, 0.9)});
  EXPECT_EQ(card.hpEventBonus, 300);
  EXPECT_EQ(card.damageEffectRate, 1.2);
  EXPECT_EQ(card.dropEffectRate, 0);
}

TEST_F(Cards, ExperienceNeverLiftsACardPastItsCap) {
  // At 10 experience a level, 35 lifts level 1 to 4 with 5 to spare. From 39, a gain of 20 would
  // reach 41 but stops at the cap of 40.
  const struct {
    int level, gain, reached;
  } cases[] = {{1, 9, 1}, {1, 10, 2}, {1, 35, 4}, {39, 20, 40}, {39, 1000, 40}, {40, 10, 40}};
  for (const auto& [level, gain, reached] : cases)
    EXPECT_EQ(CardUtility::GetNextLevel("gear", level, 5, 0, gain, 40, 0), reached) << level << " + " << gain;
}

TEST_F(Cards, SkillsComeFromTheStageTheAwakeningAndTheSkillLevel) {
  InstallMaster<SkillMstRecord>({{.skillMstId = 3, .name = "plain", .note = "weak"}});
  InstallMaster<RareBreakSkillMstRecord>(
      {{.rareBreakSkillMstId = 8, .rareBreakSkillLevel = 9, .name = "grand", .note = "strong"}});
  InstallMaster<PassiveSkillMstRecord>({{.passiveSkillMstId = 4, .note = "tough"}});
  InstallMaster<RareBreakSkillLevelProbabilityMstRecord>(
      {{.type = "character", .skillLevel = 10, .rarity = 5, .probability = 12.5}});
  const auto plainCard = CardDetailParamEntity::CreateDefault(1);
  const auto grandCard = CardDetailParamEntity::CreateDefault(3);
  // Matches the level of the installed rarity-up skill row, which is where the name "grand" is
  // found.
  grandCard->skillLevel1 = 9;
  const SkillUtility plain = SkillsOf(plainCard);
  const SkillUtility grand = SkillsOf(grandCard);

  EXPECT_EQ(grand.GetSkillName1(), "grand");
  EXPECT_EQ(grand.GetSkillLevel1(), 9);
  // True means that the skills differ. Neither card has a second skill, so that comparison finds
  // no difference.
  EXPECT_TRUE(plain.CompareSkill1(grand));
  EXPECT_FALSE(plain.CompareSkill2(grand));
  // The card has no passive skill of its own yet.
  EXPECT_TRUE(plain.ComparePassiveSkill(plain.GetNextLevelPassiveSkillData()));
  // The first card is the one being raised: from skill level 9 it looks for the row for level 10,
  // with the rarity 5 of the other card. Swapped, no row fits and the chance is 0.
  EXPECT_EQ(SkillEnhancementLogic::GetProbability(grandCard, plainCard), 12.5);
  EXPECT_EQ(SkillEnhancementLogic::GetProbability(plainCard, grandCard), 0);
}

}  // namespace

}  // namespace Lumo
