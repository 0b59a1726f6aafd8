// Records of what the menus show of enemies. Their battle values come with the battle data.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

struct EnemyMstRecord : RecordBase {
  int enemyMstId = 0;
  int enemyType = 0;
  std::string attribute;  // an Attribute number as text
  int tribe = 0;
  std::string iconName;
  DateTime updatedTime;
};
LUMO_RECORD(EnemyMstRecord, RecordBase, enemyMstId, enemyType, attribute, tribe, iconName, updatedTime);

struct EnemyTribeMstRecord : RecordBase {
  int enemyTribeMstId = 0;
  std::string name;
  DateTime updatedTime;
};
LUMO_RECORD(EnemyTribeMstRecord, RecordBase, enemyTribeMstId, name, updatedTime);

// A conditional action of an enemy; only ever part of battle data.
struct EnemyDetailMstRecord : RecordBase {
  LUMO_NESTED_ENUM(Conditions, HpOver = 1, HpUnder, Turn, ReceivedState, PlayerUsedSkill, DamageScore, WaveStart);
  LUMO_NESTED_ENUM(Times, Once = 1, Every);

  int enemyMstId = 0;
  Conditions conditions{};
  int value = 0;
  std::string pattern;
  Times times{};
  int skillMstId = 0;
  int priority = 0;
};
LUMO_RECORD(EnemyDetailMstRecord, RecordBase, enemyMstId, conditions, value, pattern, times, skillMstId, priority);

}  // namespace Lumo
