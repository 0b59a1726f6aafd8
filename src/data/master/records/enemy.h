// Records of what the menus show of enemies, and the stats that raid and world boss enemies share. The battle values
// of other enemies come with the battle data.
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

// The stats, skills and looks of an enemy of a raid or a world boss battle; each of the two tables adds its own key.
struct BossEnemyMstFields : RowFields {
  int enemyType = 0;
  std::string name;
  int level = 0;
  std::string attribute;  // an Attribute number as text
  int tribe = 0;
  int size = 0;
  int hp = 0;
  int attack = 0;
  int defence = 0;
  int speed = 0;
  double criticalRate = 0;
  double criticalRateDamage = 0;
  int skillMstId_1 = 0;
  int skillMstId_2 = 0;
  int skillMstId_3 = 0;
  int skillMstId_4 = 0;
  int skillMstId_5 = 0;
  int passiveSkillMstId_1 = 0;
  int passiveSkillMstId_2 = 0;
  int passiveSkillMstId_3 = 0;
  int passiveSkillMstId_4 = 0;
  int passiveSkillMstId_5 = 0;
  int hitEffect = 0;
  std::string prefabName;
  std::string materialName;
  std::string iconName;
  bool isElite = false;
  DateTime updateTime;
};
LUMO_RECORD(BossEnemyMstFields, RowFields, enemyType, name, level, attribute, tribe, size, hp, attack, defence, speed,
            criticalRate, criticalRateDamage, skillMstId_1, skillMstId_2, skillMstId_3, skillMstId_4, skillMstId_5,
            passiveSkillMstId_1, passiveSkillMstId_2, passiveSkillMstId_3, passiveSkillMstId_4, passiveSkillMstId_5,
            hitEffect, prefabName, materialName, iconName, isElite, updateTime);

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
