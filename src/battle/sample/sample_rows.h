// The rows behind the sample battle data: plain descriptions, each turned into new records on every call. Each table
// is built once, from key lists, the defaults of its families and the rows that differ from them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/data/hit_effect.h"
#include "battle/data/unit_attribute.h"

namespace Lumo::Sample {

struct SkillRow {
  int skillId = 0;
  std::string name;
  float coolTime = 20;
  HitEffectKind hitEffect = HitEffectKind::Slash;
  std::vector<std::string> effects;  // keys of the sample effect table
  std::string note;
  std::string cutinPrefabName;
  std::string animationPrefabName;
  std::string voiceCueName;
  std::string iconName;
  bool isGrandSkill = false;
  std::vector<std::string> unisonMaterialNames;
};

struct TriggerRow {
  int conditions = 0;  // an EnemyActionConditionData::Conditions
  int value = 0;
  std::string pattern;
  int times = 0;  // an EnemyActionConditionData::Times
  std::string skillKey;
  int priority = 0;
};

struct EnemyRow {
  std::string key;
  int id = 0;
  std::string name;
  int level = 99;
  UnitAttribute attribute = UnitAttribute::Warrior;
  int tribe = 14;
  int hp = 5000;
  int attack = 150;
  int defence = 150;
  int speed = 10;
  float criticalRate = 40;
  HitEffectKind hitEffect = HitEffectKind::Slash;
  std::string templateName;  // the prefab and the bundle
  bool hasMaterial = false;
  int size = 1;  // an EnemyUnitData::Size
  bool isBoss = false;
  bool isAbsent = false;
  std::vector<int> passiveIds = {22};
  std::vector<std::string> specialAttacks;
  std::vector<TriggerRow> triggers;
};

struct AllyRow {
  std::string key;
  int id = 0;
  int characterAttribute = 0;
  std::string name;
  int level = 17;
  int hp = 2200;
  int attack = 800;
  int defence = 750;
  int speed = 10;
  float criticalDamage = 10;
  UnitAttribute attribute = UnitAttribute::Water;
  int tribe = 13;
  float criticalRate = 50;
  HitEffectKind hitEffect = HitEffectKind::Slash;
  std::string materialName;
  int serial = 0;
  int evolutionLevel = 1;
  std::string cardImageName;
  std::vector<std::string> specialAttacks;
  int passiveId = 23;
  int supportCardId = 22;
  std::optional<int> songId;
  bool isSuperEvolution = false;
  bool hasSpecialAbilities = false;
  bool hasRareBreakPassives = false;
};

// By key, exactly and case-sensitively.
const std::map<std::string, SkillRow>& SkillRows();
const std::map<std::string, EnemyRow>& EnemyRows();
const std::map<std::string, AllyRow>& AllyRows();

// The ally keys: the prefix, the character and the variant in two digits each.
std::string AllyKey(int character, int variant);
// The ally skills' keys: their own prefix and the character in two digits.
std::string AllySkillKey(int character, int number);
std::string AllyAnimationKey(int character, int index);
// The numbered enemies with an animation skill of their own, in order, and those with cut-in skills (number, skill).
const std::vector<int>& AnimatedEnemies();
const std::vector<std::pair<int, int>>& EnemyCutins();

}  // namespace Lumo::Sample
