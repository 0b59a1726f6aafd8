/*
 * Checks how edited unit records replace those of a party or a wave. An entry's key is an index
 * into the list handed over, and the records in that list are changed in place through their
 * shared pointers. The enemy test sends the editor through JSON first, so the waves and their
 * entries must come back from that form before they are applied.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "battle/data/unit_data_editor_save_data.h"

namespace Lumo {
namespace {

Shared<AllyUnitData> Ally(const std::string& name, int hp, int level) {
  auto unit = MakeShared<AllyUnitData>();
  unit->name = name;
  unit->hp = hp;
  unit->level = level;
  unit->tribe = 4;
  return unit;
}

TEST(UnitDataEditorSaveData, OverridesTheStatsAndLooksOfEnabledEntriesOnly) {
  UnitDataEditorSaveData editor;
  editor.AlliesData[1] = {Ally("Edited", 9999, 1), true};
  // Key 2 lies past a party with the indices 0 and 1, so the entry changes nothing here, yet
  // GetAllyUnits still counts it.
  editor.AlliesData[2] = {Ally("Beyond the party", 1, 1), true};
  const SharedList<AllyUnitData> party = {Ally("First", 100, 50), Ally("Second", 200, 60)};
  editor.ReplaceAllyUnitData(party);
  EXPECT_EQ(party[0]->name, "First");
  EXPECT_EQ(party[1]->name, "Edited");
  EXPECT_EQ(party[1]->hp, 9999);
  EXPECT_EQ(party[1]->level, 60);  // the level, tribe and skills stay
  EXPECT_EQ(party[1]->tribe, 4);
  EXPECT_EQ(editor.GetAllyUnits().size(), 2u);
}

TEST(UnitDataEditorSaveData, ReachesOnlyTheWavesItHoldsAndSurvivesItsJsonForm) {
  UnitDataEditorSaveData editor;
  editor.WaveList.resize(2);
  auto boss = MakeShared<EnemyUnitData>();
  boss->hp = 77;
  editor.WaveList[1].EnemiesData[0] = {boss, true};
  const auto stored = Json::Read<UnitDataEditorSaveData>(Json::Write(editor));
  ASSERT_EQ(stored.WaveList.size(), 2u);
  const SharedList<EnemyUnitData> wave = {MakeShared<EnemyUnitData>()};
  // Wave 0 exists through the resize alone and holds no entry, so the enemy keeps its default HP
  // of 0.
  stored.ReplaceEnemyUnitData(wave, 0);
  EXPECT_EQ(wave[0]->hp, 0);
  stored.ReplaceEnemyUnitData(wave, 1);
  EXPECT_EQ(wave[0]->hp, 77);
  stored.ReplaceEnemyUnitData(wave, 2);  // a third wave of the quest has no entry
  EXPECT_EQ(stored.GetEnemyUnits(1).size(), 1u);
  EXPECT_TRUE(stored.GetEnemyUnits(5).empty());
}

}  // namespace
}  // namespace Lumo
