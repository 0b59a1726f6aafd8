/*
 * Applies the stored editor record to the units of a battle and lists the units it holds. Load
 * fetches the record from the preferences; the replace methods then match entries to units by
 * index and overwrite those units in place. The get methods return the enabled entries' own unit
 * objects instead.
 */
#include "battle/data/unit_data_editor_save_data.h"

#include "base/seq.h"
#include "core/debug.h"
#include "data/save/pref_store_utils.h"

namespace Lumo {
namespace {

// The fields that the editor sets; the target keeps its id, level, tribe, skills and everything of its own class.
void CopyLooksAndStats(const UnitData& from, UnitData& to) {
  // Each field is copied whatever its value, so a stat of 0 in the entry sets the unit's stat to
  // 0. The target's hitEffect and materialName are left alone too.
  to.name = from.name;
  to.attribute = from.attribute;
  to.hp = from.hp;
  to.attack = from.attack;
  to.defence = from.defence;
  to.speed = from.speed;
  to.criticalRate = from.criticalRate;
  to.criticalDamage = from.criticalDamage;
  to.prefabName = from.prefabName;
  to.assetbundleName = from.assetbundleName;
  to.position = from.position;
}

}  // namespace

void UnitDataEditorSaveData::ReplaceAllyUnitData(const SharedList<AllyUnitData>& allyUnits) const {
  for (size_t k = 0; k < AlliesData.size() && k < allyUnits.size(); ++k) {
    // A disabled entry still takes up its index: with only the third enabled, the third ally
    // changes and the first two stay as they are.
    if (AlliesData[k].IsEnable && AlliesData[k].UnitData) CopyLooksAndStats(*AlliesData[k].UnitData, *allyUnits[k]);
  }
}

void UnitDataEditorSaveData::ReplaceEnemyUnitData(const SharedList<EnemyUnitData>& enemyUnits, int waveIndex) const {
  // Wave indexes start at 0. The negative test has to precede the cast to size_t, which would turn
  // -1 into a huge index.
  if (waveIndex < 0 || waveIndex >= seq::Size(WaveList)) return;
  const auto& enemies = WaveList[static_cast<size_t>(waveIndex)].EnemiesData;
  for (size_t i = 0; i < enemies.size() && i < enemyUnits.size(); ++i) {
    if (enemies[i].IsEnable && enemies[i].UnitData) CopyLooksAndStats(*enemies[i].UnitData, *enemyUnits[i]);
  }
}

SharedList<AllyUnitData> UnitDataEditorSaveData::GetAllyUnits() const {
  SharedList<AllyUnitData> units;
  for (const auto& entry : AlliesData) {
    // Disabled entries leave no gap here: if the first and third are enabled, the third is
    // returned at index 1.
    if (entry.IsEnable) units.push_back(entry.UnitData);
  }
  return units;
}

SharedList<EnemyUnitData> UnitDataEditorSaveData::GetEnemyUnits(int waveIndex) const {
  SharedList<EnemyUnitData> units;
  // A wave without a stored entry gives an empty list, not an error.
  if (waveIndex < 0 || waveIndex >= seq::Size(WaveList)) return units;
  for (const auto& entry : WaveList[static_cast<size_t>(waveIndex)].EnemiesData) {
    if (entry.IsEnable) units.push_back(entry.UnitData);
  }
  return units;
}

Shared<UnitDataEditorSaveData> UnitDataEditorSaveData::Load() {
  // Checked first so that a missing record, the usual case for a player, gives null without a
  // warning in the log.
  if (!Preferences::HasKey(PrefStoreSaveKey)) return nullptr;
  try {
    return PrefStoreUtils::GetObject<UnitDataEditorSaveData>(PrefStoreSaveKey);
  } catch (const std::exception& error) {
    Debug::LogWarning(std::string("[UnitDataEditorSaveData] The stored record cannot be read: ") + error.what());
    return nullptr;
  }
}

LUMO_RECORD_TYPE(UnitDataEditorAllyData);
LUMO_RECORD_TYPE(UnitDataEditorEnemyData);
LUMO_RECORD_TYPE(UnitDataEditorWaveData);
LUMO_RECORD_TYPE(UnitDataEditorSaveData);
LUMO_RECORD_TYPE(QuestBattleDebugSettingData);

}  // namespace Lumo
