/*
 * Checks how records from the server and from local storage become battle data, and what happens
 * when they are damaged. Quest JSON is read into a model and then converted, with levels, skills
 * and attributes resolved on the way. The arena tests convert campaign records directly and ask
 * which units they reach. The save test goes through encryption and stored preferences, and the
 * last test applies a formation that arrives after it was asked for.
 */
#include <gtest/gtest.h>

#include "base/crypto.h"
#include "base/json.h"
#include "base/settings.h"
#include "battle/data/arena_battle_data.h"
#include "battle/data/battle_local_save_utility.h"
#include "battle/data/battle_records.h"
#include "battle/data/stage_data.h"
#include "battle/unit/relocatable_unit_manager.h"
#include "core/util/convert_util.h"
#include "data/player/records/arena_records.h"
#include "tests/support/frames.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

// The input is out of order on purpose of the assertions below: the unit at position 5 follows the
// one at 9, effect 30 precedes 10, and waveNum says 3 while one wave is listed. Skill 8 has a
// detail record, skill 9 has none.
constexpr char kBattle[] = R"({"status": 7,
  "deckData": {"allyUnitData": [
    {"cardMstId": 2, "position": 9, "hitEffect": "1", "evolutionData": {}},
    {"cardMstId": 1, "position": 5, "hitEffect": "2", "level": 1, "maxLevel": 10, "baseHp": 100, "maxHp": 500, "speed": 30, "hpBonus": 7,
     "evolutionData": {"hp": 20, "speed": 2}, "superEvolutionData": {"hp": 300, "speed": 1},
     "supportCardData": [{"level": 10, "maxLevel": 10, "baseHp": 1, "maxHp": 4000, "speed": 50, "passiveSkillData": {}}],
     "skillDataList": [{"hitEffect": "0", "effectiveData": [{"skillEffectiveMstId": 30}, {"skillEffectiveMstId": 10, "targetAttribute": "3"}]}]}]},
  "questPartData": {"waveNum": 3, "enemyDetailSkillList": [{"skillMstId": 8, "hitEffect": "1"}], "questWaveData": [
    {"enemyUnitData": [{"attribute": "4", "actionConditionList": [{"skillMstId": 8}, {"skillMstId": 9}]}],
     "dropRewardData": [{"presentType": "item", "treasureBoxType": "2"}]}]}})";

// Takes both steps, reading the JSON and converting the model, so a FormatError from either
// reaches the caller.
Shared<QuestBattleData> Convert(std::string_view json) {
  return QuestBattleData::CreateFromServerData(Json::Read<Model::Battle::QuestBattleData>(json));
}

TEST(BattleData, IsResolvedFromTheServersRecords) {
  const LocalData data;
  const auto battle = Convert(kBattle);
  EXPECT_TRUE(battle->CanStartBattle());
  // Follows the single wave in the list, not the 3 that the record claims.
  EXPECT_EQ(battle->questPart->waveNum, 1);
  const auto leader = battle->deck->allyUnits.at(0);
  // Positions are renumbered from 1 in their order, so 5 becomes 1. At level 1 of 10 the unit
  // counts its base HP of 100, while the support card at its top level adds its full 4000. Speed
  // is 30 + 2 + 1 = 33; the support card's 50 stays out.
  EXPECT_EQ(std::tuple(leader->id, leader->position, leader->hp, leader->speed),
            std::tuple(1, 1, 100 + 7 + 20 + 300 + 4000, 33));
  // Effect 10 comes first although the record lists it second; its attribute "3" is Wind.
  EXPECT_EQ(leader->specialAttacks.at(0)->skillEffects.at(0)->targetAttribute, UnitAttribute::Wind);
  const auto& conditions = battle->questPart->questWaves.at(0)->enemyUnits.at(0)->actionConditions;
  EXPECT_TRUE(conditions.at(0)->skillData);
  EXPECT_FALSE(conditions.at(1)->skillData);
}

// Each pair spoils one spot of the sound record: the first three put in a value that its field
// does not know, the others rename a key so that the object it held is missing.
TEST(BattleData, IsRejectedWhenMalformed) {
  const LocalData data;
  const std::pair<const char*, const char*> damages[] = {{R"("attribute": "4")", R"("attribute": "soil")"},
                                                         {R"("targetAttribute": "3")", R"("targetAttribute": "x")"},
                                                         {R"("item")", R"("nothing")"},
                                                         {"evolutionData", "other"},
                                                         {"passiveSkillData", "other"},
                                                         {"enemyUnitData", "other"},
                                                         {"questWaveData", "other"},
                                                         {"deckData", "other"}};
  for (const auto& [sound, damaged] : damages)
    EXPECT_THROW(Convert(str::Replace(kBattle, sound, damaged)), FormatError) << sound;
}

TEST(ArenaCampaign, RaisesAttackOrDefenceByItsShareAndLogsAnyOtherKind) {
  const LocalData data;
  // Drops what was logged earlier, since the last line compares the whole list of errors.
  TakeLoggedErrors();
  // Shares become percentages: 0.1 gives 10 and 0.25 gives 25. The unknown kind still yields a
  // record with its value, but with an empty effect type and one logged error.
  const std::tuple<const char*, double, const char*, float> cases[] = {
      {"ATK_UP", 0.1, "UP_ATK_RATIO", 10}, {"DEF_UP", 0.25, "UP_DEF_RATIO", 25}, {"HP_UP", 0.1, "", 10}};
  for (const auto& [kind, value, effectType, percent] : cases) {
    const auto effect = SkillEffectData::CreateFromServerData(CampaignEntity{.effectType = kind, .effectValue = value});
    EXPECT_EQ(std::tuple(effect->effectType, effect->effectValue, effect->effectTurn, effect->probability),
              std::tuple(effectType, percent, 0, 100.0F))
        << kind;
  }
  EXPECT_EQ(TakeLoggedErrors(), std::vector<std::string>{"Arena Campaign Type Error : HP_UP"});
}

// Type 1 compares character ids and type 0 takes everyone without any ids. Type 7 reaches nobody,
// even though its list names Mina's character 3.
TEST(ArenaCampaign, ReachesTheCharactersThatItNamesOrEveryUnit) {
  AllyUnitData luka, mina;
  luka.characterId = 1;
  mina.characterId = 3;
  const auto named =
      ArenaCampaignData::CreateFromServerData({.targetType = 1, .targetIds = {1}, .effectType = "ATK_UP"});
  EXPECT_TRUE(named->IsTargetUnit(luka));
  EXPECT_FALSE(named->IsTargetUnit(mina));
  EXPECT_TRUE(ArenaCampaignData::CreateFromServerData({.targetType = 0, .effectType = "ATK_UP"})->IsTargetUnit(mina));
  EXPECT_FALSE(ArenaCampaignData::CreateFromServerData({.targetType = 7, .targetIds = {3}, .effectType = "ATK_UP"})
                   ->IsTargetUnit(mina));
}

TEST(BattleSave, IsEncipheredAndCountsAsAbsentWhenGarbled) {
  const LocalData data;
  Settings::Current().battleSaveKey = "0123abcd";
  const auto saves = BattleLocalSaveUtility::Instance();
  const char* key = BattleLocalSaveUtility::PrefStoreQuestBattleSaveKey;
  EXPECT_FALSE(saves->GetQuestBattleData());
  saves->PreSaveQuestBattleData(77, 8, true);
  EXPECT_EQ(saves->GetQuestBattleData()->questBattleDataId, 77);
  // Covers the first read as well: a save that does not exist is no error, unlike a garbled one.
  EXPECT_TRUE(TakeLoggedErrors().empty());

  const std::string stored = Preferences::GetString(key);
  const std::string text(AsText(ConvertUtil::Decrypt(AsBytes(FromBase64(stored)), "0123abcd")));
  const std::string withTrailingValue = ToBase64(AsText(ConvertUtil::Encrypt(AsBytes(text + " 1"), "0123abcd")));
  // Each text fails at another stage. "?" is not Base64; 80 characters decode evenly but to a
  // shortened cipher text; position 100 is a multiple of four, so the replacement alters one whole
  // Base64 group; the last one deciphers properly but has a second value after the JSON.
  for (const std::string& garbled :
       {std::string("?"), stored.substr(0, 80), std::string(stored).replace(100, 4, "AAAA"), withTrailingValue}) {
    Preferences::SetString(key, garbled);
    EXPECT_FALSE(saves->GetQuestBattleData());
    EXPECT_EQ(TakeLoggedErrors(), std::vector{std::string("復号失敗 : ") + key});
  }
}

// Supplies the two orders that the base class asks for, here plainly 1 to 3 to match the three
// slots.
class FormationSide : public RelocatableUnitManager {
  std::vector<int> SortingOrders() const override { return {1, 2, 3}; }
  std::vector<int> OrderPositions() const override { return {1, 2, 3}; }
};

// The request made before the file is there must be kept and carried out later. Names are
// case-sensitive: taking "attack" for "Attack" would find no positions. Position 3 is
// ParentObjects[2], while position 9 has no slot and must be passed over.
TEST(Formation, MovesOnlyTheSlotsItListsOnceItsFileIsThere) {
  const auto side = Instantiate<FormationSide>(BattleSide(ui::View<FormationSide>(), false, 3));
  const Vec3 unlisted = side->ParentObjects[1]->WorldPosition();
  side->isReady = true;
  side->SetUnitPosition("Attack");
  RunFrames(2);
  side->unitFormationSet = Json::Read<UnitFormationSet>(R"({"formations": [{"name": "attack"},
      {"name": "Attack", "positions": [{"position": 3, "x": -10, "y": 20}, {"position": 9}]}]})");
  // Set after the assignment above, which replaces the whole set together with its flag.
  side->unitFormationSet.isReady = true;
  side->AdjustSortingOrder();
  RunFrames(2);
  EXPECT_EQ(side->ParentObjects[2]->WorldPosition(), (Vec3{-10, 20, 0}));
  EXPECT_EQ(side->ParentObjects[1]->WorldPosition(), unlisted);
  side->Object()->DestroyNow();
}

}  // namespace
}  // namespace Lumo
