/*
 * Checks the sample battle data by building records from their keys and walking them down to their
 * effects, by counting the keys of each family, and by comparing chosen values. The getters answer
 * an unknown key with a record instead of null, often one whose id is 0, so a broken reference
 * shows itself as a zero id, an empty list or a line in the error log. Tests that read the log
 * empty it first.
 */
#include <gmock/gmock.h>

#include <regex>

#include "battle/sample/dummy_ally_unit_data.h"
#include "battle/sample/dummy_data.h"
#include "battle/sample/dummy_enemy_unit_data.h"
#include "battle/sample/dummy_skill_data.h"
#include "battle/sample/sample_effect_rows.h"
#include "battle/sample/sample_rows.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fails for a skill, effect, passive or support card that names no row.
struct Resolver {
  // A key without a row gives a record with id 0, which the first check finds. The text in where
  // grows on the way down, so a failing effect names the unit or key and the skill that led to it.
  void Skill(const SkillData& skill, const std::string& where) {
    EXPECT_NE(skill.skillId, 0) << where;
    EXPECT_FALSE(skill.skillEffects.empty()) << where;
    for (const auto& effect : skill.skillEffects) Effect(*effect, where + " " + skill.name);
  }
  void Effect(const SkillEffectData& effect, const std::string& where) {
    EXPECT_NE(effect.skillEffectId, 0) << where;
    EXPECT_FALSE(effect.effectType.empty()) << where;
  }
  void Passive(const PassiveSkillData& passive, const std::string& where) {
    EXPECT_NE(passive.passiveSkillId, 0) << where;
    EXPECT_FALSE(passive.skillEffects.empty()) << where;
    for (const auto& effect : passive.skillEffects) Effect(*effect, where);
  }
  void Unit(const UnitData& unit) {
    EXPECT_NE(unit.id, 0) << unit.prefabName;
    for (const auto& skill : unit.specialAttacks) Skill(*skill, unit.prefabName);
    for (const auto& passive : unit.passiveSkills) Passive(*passive, unit.prefabName);
  }
  void Ally(const AllyUnitData& ally) {
    Unit(ally);
    // A fatal check returns from this method alone: the card at index 0 is then not read, and the
    // walk goes on with the next unit.
    ASSERT_EQ(ally.supportCards.size(), 1u);
    EXPECT_NE(ally.supportCards[0]->supportCardId, 0);
    Passive(*ally.supportCards[0]->passiveSkill, ally.prefabName + " support card");
  }
  void Enemy(const EnemyUnitData& enemy) {
    Unit(enemy);
    // The skill of a trigger hangs on its condition and not on the list of special attacks, so
    // Unit does not reach it.
    for (const auto& trigger : enemy.actionConditions) Skill(*trigger->skillData, enemy.prefabName + " trigger");
  }
  void Deck(const DeckData& deck) {
    for (const auto& ally : deck.allyUnits) Ally(*ally);
    for (const auto& ally : deck.subUnits) Ally(*ally);
    // A deck may come without a friend, as the raid's does, but its leader skill is read
    // unchecked, so a deck handed in here must have one.
    if (deck.friend_) Ally(*deck.friend_->friendUnit);
    Passive(*deck.leaderSkill, "leader");
  }
  void Waves(const SharedList<QuestWaveData>& waves) {
    for (const auto& wave : waves) {
      for (const auto& enemy : wave->enemyUnits) Enemy(*enemy);
    }
  }
};

TEST(SampleBattleData, EveryUnitAndModeRecordResolvesToFilledSkillsEffectsAndPassives) {
  // Drops errors logged before this test, so that the check at the end speaks of this walk alone.
  TakeLoggedErrors();
  Resolver resolve;
  // The rows supply the keys, while the records come from the getters, which are what is being
  // tested. The second argument is the unit's position.
  for (const auto& [key, row] : Sample::AllyRows()) resolve.Ally(*DummyAllyUnitData::GetAllyUnitData(key, 1));
  for (const auto& [key, row] : Sample::EnemyRows()) resolve.Enemy(*DummyEnemyUnitData::GetEnemyUnitData(key, 1));
  for (const auto& [key, row] : Sample::SkillRows()) resolve.Skill(*DummySkillData::GetSkillData(key), key);
  for (const auto& quest : {DummyData::GetQuestBattleData(), DummyData::GetHexaQuestBattleData(),
                            DummyData::GetConditionalQuestBattleData()}) {
    resolve.Deck(*quest->deck);
    resolve.Waves(quest->questPart->questWaves);
  }
  const auto arena = DummyData::GetArenaBattleData();
  resolve.Deck(*arena->playerDeck);
  resolve.Deck(*arena->rivalDeck);
  const auto raid = DummyData::GetRaidBattleData();
  resolve.Deck(*raid->deck);
  for (const auto& enemy : raid->raidStage->enemyUnits) resolve.Enemy(*enemy);
  const auto advent = DummyData::GetAdventBattleData();
  resolve.Deck(*advent->deck);
  for (const auto& wave : advent->adventWaves) {
    for (const auto& enemy : wave->enemyUnits) resolve.Enemy(*enemy);
  }
  // A unit key that names no row would be caught here, since its getter logs an error and still
  // returns a record.
  EXPECT_THAT(TakeLoggedErrors(), IsEmpty());
}

int Matching(const auto& rows, const char* pattern) {
  const std::regex form(pattern);
  int count = 0;
  // The whole key has to fit the pattern, not just a part of it: e0009_skill_0001 would not count
  // towards the plain form of e and four digits.
  for (const auto& [key, row] : rows) count += std::regex_match(key, form) ? 1 : 0;
  return count;
}

TEST(SampleBattleData, HoldsTheKeysOfEveryFamily) {
  const auto& skills = Sample::SkillRows();
  // The six families below share no key and add up to 719, so 26 skills have keys of other forms.
  // A new skill therefore changes this total and, if its key fits a family, that count too.
  EXPECT_EQ(skills.size(), 745u);
  EXPECT_EQ(Matching(skills, R"(lm\d\d_skill_\d{4})"), 307);
  EXPECT_EQ(Matching(skills, R"(skillanime_lm\d\d_\d+)"), 135);
  EXPECT_EQ(Matching(skills, R"(skillanime_e\d{4}_1)"), 142);
  EXPECT_EQ(Matching(skills, R"(e\d{4}_skill_\d{4})"), 117);
  EXPECT_EQ(Matching(skills, R"(skillanime_wb\d{3}_.*)"), 13);
  EXPECT_EQ(Matching(skills, R"(wb\d{3}_skill_0001)"), 5);
  const auto& enemies = Sample::EnemyRows();
  // The two forms below cover 468 + 11 = 479 keys, which leaves one enemy with a key of another
  // form.
  EXPECT_EQ(enemies.size(), 480u);
  EXPECT_EQ(Matching(enemies, R"(e\d{4})"), 468);
  EXPECT_EQ(Matching(enemies, R"(wb\d{3})"), 11);
  EXPECT_FALSE(enemies.contains("e0125") || enemies.contains("e0519") || enemies.contains("e0522"));
  const auto& allies = Sample::AllyRows();
  EXPECT_EQ(allies.size(), 203u);
  // Pairs of a character's number and its count of keys. They add up to 176, fewer than the 203
  // rows, so the size of the table is checked on its own above.
  const std::pair<int, int> perCharacter[] = {{1, 28}, {2, 20}, {3, 23}, {4, 25}, {5, 20}, {6, 22},
                                              {7, 12}, {8, 12}, {9, 11}, {10, 2}, {11, 1}};
  for (const auto& [character, count] : perCharacter) {
    // The prefix is cut from a key that AllyKey builds, so the pattern follows the naming used by
    // the data instead of repeating it.
    EXPECT_EQ(Matching(allies, (Sample::AllyKey(character, 0).substr(0, 5) + R"(_\d\d)").c_str()), count) << character;
  }
  EXPECT_EQ(Sample::EffectRows().size(), 108u);
  EXPECT_EQ(Sample::PassiveRows().size(), 28u);
}

TEST(SampleBattleData, BuildsTheRowsThatTheTablesName) {
  const auto poison = DummySkillData::GetSkillEffectData("POISON");
  EXPECT_EQ(
      std::tuple(poison->skillEffectId, poison->effectType, poison->target, poison->effectTurn, poison->probability),
      std::tuple(int64_t{1}, std::string("POISON"), 5, 5, 60.0f));
  // A key names a row and not a type: this variant has row 92 and a value of 150, but its effect
  // type is plain DMG_PHYSICAL.
  const auto all150 = DummySkillData::GetSkillEffectData("DMG_PHYSICAL_ALL150");
  EXPECT_EQ(std::tuple(all150->skillEffectId, all150->effectType, all150->effectValue),
            std::tuple(int64_t{92}, std::string("DMG_PHYSICAL"), 150.0f));
  // Keys are matched by case, so poison finds nothing although POISON is row 1.
  for (const char* unknown : {"", "poison"}) EXPECT_EQ(DummySkillData::GetSkillEffectData(unknown)->skillEffectId, 0);
  // The rare break getter sets a target of its own: -1, where the plain record of the same key has
  // 5.
  EXPECT_EQ(DummySkillData::GetRareBreakSkillEffectData("POISON")->target, -1);
  EXPECT_EQ(DummySkillData::GetPassiveSkillData(54)->skillEffects.size(), 4u);
  EXPECT_EQ(DummySkillData::GetPassiveSkillData(11)->passiveSkillId, 0);
  EXPECT_EQ(DummySkillData::GetSupportCardData(24)->supportCardId, 0);

  const auto debugSkill = DummySkillData::GetSkillData("debug_skill");
  EXPECT_EQ(std::tuple(debugSkill->skillId, debugSkill->note, debugSkill->coolTime, debugSkill->iconName),
            std::tuple(70000013, std::string("バフ効果を与えます"), 20.0f, std::string("up_atk")));
  EXPECT_EQ(DummySkillData::GetSkillData("DEBUG_SKILL")->skillId, 0);
  EXPECT_EQ(DummySkillData::GetSkillData("dmg_abnormality")->skillEffects.size(), 12u);
  EXPECT_EQ(DummySkillData::GetSkillData(Sample::AllySkillKey(2, 3))->coolTime, 100);
  EXPECT_EQ(DummySkillData::GetSkillData(Sample::AllySkillKey(4, 8))->skillEffects.size(), 4u);
  EXPECT_EQ(DummySkillData::GetSkillData(Sample::AllySkillKey(5, 9))->coolTime, 14);
  // Two calls with one key give two separate records, so changing a field of one leaves the other
  // as it was.
  EXPECT_NE(DummySkillData::GetSkillData("add_poison"), DummySkillData::GetSkillData("add_poison"));

  const auto e0009 = DummyEnemyUnitData::GetEnemyUnitData("e0009", 1);
  ASSERT_EQ(e0009->actionConditions.size(), 3u);
  EXPECT_EQ(e0009->actionConditions[2]->value, 5);
  // The key's number is 429 but the id ends in 428, so an id cannot be worked out from a key.
  EXPECT_EQ(DummyEnemyUnitData::GetEnemyUnitData("e0429", 1)->id, 10428);
  EXPECT_TRUE(DummyEnemyUnitData::GetEnemyUnitData("e0339", 1)->specialAttacks.empty());
  const auto wb053 = DummyEnemyUnitData::GetEnemyUnitData("wb053", 2);
  EXPECT_TRUE(wb053->isAbsent);
  EXPECT_EQ(wb053->passiveSkills.size(), 2u);
  EXPECT_EQ(DummyEnemyUnitData::GetEnemyUnitData("wb042", 1)->actionConditions.at(0)->value, 505000);

  // The ally getter takes an enemy's key as well and fills a record without a card image, at
  // evolution level 0 and with no music to play.
  const auto enemyAlly = DummyAllyUnitData::GetAllyUnitData("e0007", 0);
  EXPECT_EQ(
      std::tuple(enemyAlly->id, enemyAlly->characterAttribute, enemyAlly->evolutionLevel, enemyAlly->cardImageName),
      std::tuple(107, 7, 0, std::string()));
  EXPECT_FALSE(enemyAlly->playMusic);
  EXPECT_TRUE(DummyAllyUnitData::GetAllyUnitData(Sample::AllyKey(3, 2), 1)->specialAttacks.empty());
  EXPECT_EQ(DummyAllyUnitData::GetAllyUnitData(Sample::AllyKey(1, 7), 1)->rareBreakPassiveSkills.size(), 3u);

  // Numbers that name no deck, music or wave give empty records here, which can be read without a
  // null check.
  EXPECT_TRUE(DummyData::GetDeckData(9)->allyUnits.empty());
  EXPECT_FALSE(DummyData::GetRaidBattleData()->deck->friend_);
  EXPECT_TRUE(DummyData::GetFormationSkills(FormationSkillData::FormationType::None).empty());
  EXPECT_EQ(DummyData::GetFormationSkills(FormationSkillData::FormationType::Basic).size(), 5u);
  EXPECT_EQ(DummyData::GetMusicData(2)->musicId, 0);
  EXPECT_EQ(DummyData::GetQuestWaveData(4)->enemyUnits.size(), 0u);
}

TEST(SampleBattleData, NamesAnUnknownUnitInTheLogAndStillGivesARecord) {
  TakeLoggedErrors();
  const auto enemy = DummyEnemyUnitData::GetEnemyUnitData("E0402", 3);
  const auto ally = DummyAllyUnitData::GetAllyUnitData("nobody", 2);
  // Both records keep the position they were asked for, 3 and 2. The enemy has id 0, and the ally
  // falls back to tribe 13.
  EXPECT_EQ(std::tuple(enemy->id, enemy->position, ally->tribe, ally->position), std::tuple(0, 3, 13, 2));
  // ElementsAre wants exactly these two messages in this order: one error for each failed lookup,
  // naming the key as it was passed.
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(testing::HasSubstr("そんなヤツはいない : E0402"),
                                              testing::HasSubstr("そんなヤツはいない : nobody")));
}

}  // namespace
}  // namespace Lumo
