// The fighters of a battle, with their stats resolved to totals, and the deck they come in.
#pragma once

#include <string>

#include "base/math.h"
#include "base/record.h"
#include "battle/data/skill_data.h"

namespace Lumo {

struct UnitData {
  using Attribute = UnitAttribute;
  using HitEffect = HitEffectKind;

  virtual ~UnitData() = default;
  // The special attacks, and for an enemy the skills of its action conditions too.
  virtual SharedList<SkillData> AllSkills() const { return specialAttacks; }

  int id = 0;  // the card's or the enemy's master id
  std::string name;
  int level = 0;
  Attribute attribute{};
  int tribe = 0;  // 1 to 19
  int hp = 0;
  int attack = 0;
  int defence = 0;
  int speed = 0;
  float criticalRate = 0;
  float criticalDamage = 0;
  SharedList<SkillData> specialAttacks;
  SharedList<PassiveSkillData> passiveSkills;
  HitEffect hitEffect{};
  std::string prefabName;
  std::string assetbundleName;
  int position = 0;  // the slot on its side, from 1
  std::string materialName;
};

struct AllyUnitData : UnitData {
  static Shared<AllyUnitData> CreateFromServerData(const Model::Battle::AllyUnitData& data);
  // Black for a character without a colour.
  Color GetCharacterColor() const;

  int serial = 0;
  int evolutionLevel = 0;
  int characterId = 0;
  int characterAttribute = 0;  // what the character filters of effects and voices compare
  float specialDamageRatio = 0;
  float specialDamageFixed = 0;
  std::string cardImageName;
  std::string iconImageName;
  std::string friendImageName;
  SharedList<SupportCardData> supportCards;
  Shared<MusicData> playMusic;
  SharedList<PassiveSkillData> rareBreakPassiveSkills;
  bool isSuperEvolution = false;
  SharedList<SpecialAbilityData> specialAbilities;
};

// When an enemy uses one of its conditional skills.
struct EnemyActionConditionData {
  enum class Conditions { HpOver = 1, HpUnder, Turn, ReceivedState, PlayerUsedSkill, DamageScore, WaveStart };
  enum class Times { Once = 1, Every };

  static Shared<EnemyActionConditionData> CreateFromServerData(const Model::Battle::EnemyActionConditionData& data,
                                                               const SharedList<SkillData>& conditionalSkills);
  static Shared<EnemyActionConditionData> CreateFromParameter(Conditions conditions, int value, std::string pattern,
                                                              Times times, const Shared<SkillData>& skill,
                                                              int priority);

  int enemyId = 0;
  Conditions conditions{};
  int value = 0;
  Times times{};
  std::string pattern;
  int skillId = 0;
  Shared<SkillData> skillData;  // null when the stage has no such skill
  int priority = 0;
};

struct EnemySkillInvalidSettingData {
  static Shared<EnemySkillInvalidSettingData> CreateFromServerData(
      const Model::Battle::EnemySkillInvalidSettingData& data);
  static Shared<EnemySkillInvalidSettingData> CreateFromParameter(std::string invalidTargetType);

  int enemySkillInvalidId = 0;
  int enemyId = 0;
  std::string invalidTargetType;
};

struct EnemyUnitData : UnitData {
  enum class Size { Small = 1, Medium, Large, ExtraLarge };
  enum class EnemyType { Minion = 1, Boss };

  static Shared<EnemyUnitData> CreateFromServerData(const Model::Battle::EnemyUnitData& data,
                                                    const SharedList<SkillData>& conditionalSkills);
  SharedList<SkillData> AllSkills() const override;
  SharedList<SkillData> ConditionalSkills() const;

  bool isElite = false;
  Size size = Size::Small;
  EnemyType EType = EnemyType::Minion;
  bool isNotDisappear = false;  // stays on the field when beaten
  bool isAbsent = false;        // starts dead, to be summoned
  SharedList<EnemyActionConditionData> actionConditions;
  SharedList<EnemySkillInvalidSettingData> skillInvalidSettings;
};

// The JSON form that the developers' unit-data editor stores: the stats and looks of a unit, without its skills.
LUMO_RECORD(UnitData, void, id, name, level, attribute, tribe, hp, attack, defence, speed, criticalRate, criticalDamage,
            hitEffect, prefabName, assetbundleName, position, materialName);
LUMO_RECORD(AllyUnitData, UnitData, serial, evolutionLevel, characterId, characterAttribute, specialDamageRatio,
            specialDamageFixed, cardImageName, iconImageName, friendImageName, isSuperEvolution);
LUMO_RECORD(EnemyUnitData, UnitData, isElite, size, EType, isNotDisappear, isAbsent);

struct FriendData {
  static Shared<FriendData> CreateFromServerData(const Model::Battle::FriendData& data);

  Shared<AllyUnitData> friendUnit;
  Shared<PassiveSkillData> friendLeaderSkill;
};

struct DeckData {
  // Also sorts the server deck's units and renumbers their positions from 1.
  static Shared<DeckData> CreateFromServerData(Model::Battle::DeckData& data);
  Shared<AllyUnitData> FriendUnit() const { return friend_ ? friend_->friendUnit : nullptr; }

  SharedList<AllyUnitData> allyUnits;
  Shared<PassiveSkillData> leaderSkill;
  SharedList<SkillEffectData> musicEffects;
  Shared<FriendData> friend_;
  SharedList<AllyUnitData> subUnits;
};

// The key of a card's icon.
struct UnitIconEntity {
  int UnitId = 0;
};

template <class Unit>
SharedList<UnitData> AsUnitData(const SharedList<Unit>& units) {
  return {units.begin(), units.end()};
}

}  // namespace Lumo
