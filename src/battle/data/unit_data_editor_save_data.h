// The stored record of a developers' unit-data editor: stats and looks that override the allies of a quest battle
// and, wave by wave, its enemies. Nothing in the game writes it; the quest managers' reader has no caller.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "battle/data/unit_data.h"

namespace Lumo {

struct UnitDataEditorAllyData {
  Shared<AllyUnitData> UnitData = MakeShared<AllyUnitData>();
  bool IsEnable = false;
};
LUMO_RECORD(UnitDataEditorAllyData, void, UnitData, IsEnable);

struct UnitDataEditorEnemyData {
  Shared<EnemyUnitData> UnitData = MakeShared<EnemyUnitData>();
  bool IsEnable = false;
};
LUMO_RECORD(UnitDataEditorEnemyData, void, UnitData, IsEnable);

struct UnitDataEditorWaveData {
  std::vector<UnitDataEditorEnemyData> EnemiesData = std::vector<UnitDataEditorEnemyData>(5);
};
LUMO_RECORD(UnitDataEditorWaveData, void, EnemiesData);

struct UnitDataEditorSaveData {
  static constexpr char PrefStoreSaveKey[] = "UnitDataEditorSaveData";

  // Entries beyond the party or the wave are skipped.
  void ReplaceAllyUnitData(const SharedList<AllyUnitData>& allyUnits) const;
  void ReplaceEnemyUnitData(const SharedList<EnemyUnitData>& enemyUnits, int waveIndex) const;
  SharedList<AllyUnitData> GetAllyUnits() const;
  SharedList<EnemyUnitData> GetEnemyUnits(int waveIndex) const;
  // The stored record, or null when there is none or it cannot be read.
  static Shared<UnitDataEditorSaveData> Load();

  std::string saveTime;
  std::vector<UnitDataEditorAllyData> AlliesData = std::vector<UnitDataEditorAllyData>(3);
  std::vector<UnitDataEditorWaveData> WaveList;
};
LUMO_RECORD(UnitDataEditorSaveData, void, saveTime, AlliesData, WaveList);

// A record with a preference key of its own, which nothing makes, reads or writes.
struct QuestBattleDebugSettingData {
  static constexpr char PrefStoreSaveKey[] = "QuestBattleDebugSettingData";

  int questSceneMstId = 0;
  int partNum = 0;
  int questType = 0;
  int friendUserId = 0;
  std::string saveTime;
};
LUMO_RECORD(QuestBattleDebugSettingData, void, questSceneMstId, partNum, questType, friendUserId, saveTime);

}  // namespace Lumo
