// What the server sends to set up a battle: decks with fully resolved units, enemies, waves and drops. The client
// converts these once into the battle's own records, which have the same names outside this namespace.
#pragma once

#include "base/record.h"
#include "data/master/records/card.h"
#include "data/master/records/enemy.h"
#include "data/master/records/evolution.h"
#include "data/master/records/music.h"
#include "data/master/records/quest_part.h"
#include "data/master/records/skill.h"
#include "data/player/records/deck_records.h"

namespace Lumo::Model::Battle {

// Extends the master data's effect with the boss it is aimed at. Effects of leader skills get the
// same addition, those of passive skills do not.
struct SkillEffectiveData : SkillEffectiveMstRecord {
  std::string targetBoss;
};
// Names the type, its base and then its own fields. A new field must be added to this list as well
// as to the struct, and a new type also needs its LUMO_RECORD_TYPE line in battle_records.cpp or
// battle_enemy_records.cpp.
LUMO_RECORD(SkillEffectiveData, SkillEffectiveMstRecord, targetBoss);

// One form for the skills of allies and enemies, and for the skills that action conditions name.
// Its effects come nested, so no further lookup by id is needed to find them.
struct SkillData : SkillMstRecord {
  int skillLevel = 0;  // 0, or the level of a rarity-break skill
  SharedList<SkillEffectiveData> effectiveData;
  std::vector<std::string> unisonMaterialNames;
};
LUMO_RECORD(SkillData, SkillMstRecord, skillLevel, effectiveData, unisonMaterialNames);

// Adds nothing to the master record, but is a type of its own so that it has its own description
// and fits the naming of the others.
struct PassiveSkillEffectiveData : PassiveSkillEffectiveMstRecord {};
LUMO_RECORD(PassiveSkillEffectiveData, PassiveSkillEffectiveMstRecord);

// A unit's passive skills arrive by three ways: its evolution data, its rarity-break list and its
// support cards. An enemy has a single list of them. Code that gathers a unit's passives has to
// visit all three.
struct PassiveSkillData : PassiveSkillMstRecord {
  SharedList<PassiveSkillEffectiveData> effectiveData;
};
LUMO_RECORD(PassiveSkillData, PassiveSkillMstRecord, effectiveData);

struct LeaderSkillEffectiveData : LeaderSkillEffectiveMstRecord {
  std::string targetBoss;
};
LUMO_RECORD(LeaderSkillEffectiveData, LeaderSkillEffectiveMstRecord, targetBoss);

// Belongs to a deck or to a friend, not to a unit, so one side can bring two leader skills: its
// own and the friend's.
struct LeaderSkillData : LeaderSkillMstRecord {
  SharedList<LeaderSkillEffectiveData> effectiveData;
};
LUMO_RECORD(LeaderSkillData, LeaderSkillMstRecord, effectiveData);

// Serves both as the music of a unit and as the battle music of a quest part.
struct MusicData : MusicMstRecord {
  double activeSkillEffectValue = 0;
};
LUMO_RECORD(MusicData, MusicMstRecord, activeSkillEffectValue);

// One effect of the deck's music.
struct MusicSkillData {
  int type = 0;
  std::string attribute;
  std::string effect;
  int targetCharacter = 0;
  int targetBattle = 0;
  std::string effectAttribute;
  double value = 0;
};
// The void says that there is no base record, so the list must name everything the type holds.
LUMO_RECORD(MusicSkillData, void, type, attribute, effect, targetCharacter, targetBattle, effectAttribute, value);

// Has the levels, position and special damage fields of AllyUnitData, but one passive skill where
// a unit has whole lists of skills.
struct SupportCardData : CardMstRecord {
  int level = 0;
  int evolutionLevel = 0;
  int expertLevel = 0;
  int position = 0;
  Shared<PassiveSkillData> passiveSkillData;  // required
  double specialDamageRatio = 0;
  double specialDamageFixed = 0;
};
LUMO_RECORD(SupportCardData, CardMstRecord, level, evolutionLevel, expertLevel, position, passiveSkillData,
            specialDamageRatio, specialDamageFixed);

// Builds on no master record, so the target filters are spelled out here. Attribute and boss are
// strings, while tribe, character and battle are numbers, which matters when they are compared
// with a unit's values.
struct SpecialAbilityEffectiveData {
  int specialAbilityEffectMstId = 0;
  std::string effectType;
  int target = 0;
  std::string targetAttribute;
  int targetTribe = 0;
  int targetCharacter = 0;
  int targetBattle = 0;
  std::string targetBoss;
  std::string effectAttribute;
  double effectValue = 0;
  int effectTurn = 0;
  int probability = 0;
};
LUMO_RECORD(SpecialAbilityEffectiveData, void, specialAbilityEffectMstId, effectType, target, targetAttribute,
            targetTribe, targetCharacter, targetBattle, targetBoss, effectAttribute, effectValue, effectTurn,
            probability);

struct SpecialAbilityData {
  int specialAbilityMstId = 0;
  int specialAbilityLevel = 0;
  std::string note;
  SharedList<SpecialAbilityEffectiveData> effectiveData;
};
LUMO_RECORD(SpecialAbilityData, void, specialAbilityMstId, specialAbilityLevel, note, effectiveData);

// Carries the unit's regular passive skills besides the master data of the evolution, which is one
// reason why a unit cannot do without it.
struct UnitEvolutionData : EvolutionCardMstRecord {
  SharedList<PassiveSkillData> passiveSkillDataList;
};
LUMO_RECORD(UnitEvolutionData, EvolutionCardMstRecord, passiveSkillDataList);

// Holds plain stats and no skills. In AllyUnitData it is not marked as required, unlike the
// evolution data, so expect null there.
struct UnitSuperEvolutionData {
  int hp = 0;
  int attack = 0;
  int defence = 0;
  int speed = 0;
  double criticalRate = 0;
  double criticalRateDamage = 0;
};
LUMO_RECORD(UnitSuperEvolutionData, void, hp, attack, defence, speed, criticalRate, criticalRateDamage);

// A unit as the server has resolved it: the card's master data, the player's levels and bonuses,
// and all its skills nested. Support cards and music hang on the unit itself, not on the deck.
struct AllyUnitData : CardMstRecord {
  int level = 0;
  int evolutionLevel = 0;
  int expertLevel = 0;
  int position = 0;
  int tribe = 0;
  std::string hitEffect;  // required: "1" to "3"
  double specialDamageRatio = 0;
  double specialDamageFixed = 0;
  std::string cardImageName;
  int hpBonus = 0;
  int attackBonus = 0;
  int defenceBonus = 0;
  std::string prefabName;
  std::string materialName;
  SharedList<SkillData> skillDataList;
  SharedList<SupportCardData> supportCardData;
  Shared<MusicData> musicData;
  SharedList<PassiveSkillData> rareBreakPassiveSkillDataList;
  Shared<UnitEvolutionData> evolutionData;  // required
  Shared<UnitSuperEvolutionData> superEvolutionData;
  SharedList<SpecialAbilityData> specialAbilityDataList;
};
LUMO_RECORD(AllyUnitData, CardMstRecord, level, evolutionLevel, expertLevel, position, tribe, hitEffect,
            specialDamageRatio, specialDamageFixed, cardImageName, hpBonus, attackBonus, defenceBonus, prefabName,
            materialName, skillDataList, supportCardData, musicData, rareBreakPassiveSkillDataList, evolutionData,
            superEvolutionData, specialAbilityDataList);

// The leader skill stands beside the unit, as it does in DeckData, because AllyUnitData has no
// field for one.
struct FriendData {
  Shared<AllyUnitData> friendUnitData;
  Shared<LeaderSkillData> friendLeaderSkillData;
};
LUMO_RECORD(FriendData, void, friendUnitData, friendLeaderSkillData);

// Used for the player in every mode and for the opponent in the arena. Friend and sub units are
// kept apart from allyUnitData, so a loop over that list alone misses them.
struct DeckData : DeckDataRecord {
  SharedList<AllyUnitData> allyUnitData;
  Shared<LeaderSkillData> leaderSkillData;
  SharedList<MusicSkillData> musicSkillData;
  Shared<FriendData> friendData;
  SharedList<AllyUnitData> subUnitData;
};
LUMO_RECORD(DeckData, DeckDataRecord, allyUnitData, leaderSkillData, musicSkillData, friendData, subUnitData);

// The skills that a condition names are not in the enemy's record. They are in the
// enemyDetailSkillList of the quest part, raid stage or advent battle.
struct EnemyActionConditionData : EnemyDetailMstRecord {};
LUMO_RECORD(EnemyActionConditionData, EnemyDetailMstRecord);

struct EnemySkillInvalidSettingData {
  int enemySkillInvalidMstId = 0;
  int enemyMstId = 0;
  std::string targetEffectType;  // a resistance key, such as "EXCEPT_SLEEP"
};
LUMO_RECORD(EnemySkillInvalidSettingData, void, enemySkillInvalidMstId, enemyMstId, targetEffectType);

// Unlike an ally this has no master record as its base, so all stats are listed here. Two types
// differ from the ally's as well: hitEffect is a number here and a string there.
struct EnemyUnitData {
  int enemyMstId = 0;
  int enemyType = 0;  // 1 minion, 2 boss
  std::string name;
  int level = 0;
  // Sent as text, so it has to be parsed before use: "3" stands for attribute 3.
  std::string attribute;  // required: a decimal number
  int tribe = 0;
  bool isElite = false;
  int size = 0;
  int hp = 0;
  int attack = 0;
  int defence = 0;
  int speed = 0;
  double criticalRate = 0;
  double criticalRateDamage = 0;
  int hitEffect = 0;
  std::string prefabName;
  std::string materialName;
  std::string iconName;
  DateTime updatedTime;
  int position = 0;
  // Set for each enemy, while BattleWaveController has one flag of this name for the whole wave.
  bool isNotDisappear = false;
  bool isAbsent = false;
  SharedList<SkillData> skillDataList;
  SharedList<PassiveSkillData> passiveSkillDataList;
  SharedList<EnemyActionConditionData> actionConditionList;
  SharedList<EnemySkillInvalidSettingData> skillInvalidList;
};
LUMO_RECORD(EnemyUnitData, void, enemyMstId, enemyType, name, level, attribute, tribe, isElite, size, hp, attack,
            defence, speed, criticalRate, criticalRateDamage, hitEffect, prefabName, materialName, iconName,
            updatedTime, position, isNotDisappear, isAbsent, skillDataList, passiveSkillDataList, actionConditionList,
            skillInvalidList);

// Nested in its wave, yet it also repeats the wave's id, so a drop can be traced back after the
// lists have been merged.
struct QuestDropRewardData : RecordBase {
  int questDropRewardMstId = 0;
  int questWaveMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  int dropRate = 0;
  std::string treasureBoxType;  // "1" silver, "2" gold, "3" rainbow
  DateTime updatedTime;
  int addNum = 0;
  int addMusicNum = 0;
  int addCardNum = 0;
  int addEventNum = 0;
};
LUMO_RECORD(QuestDropRewardData, RecordBase, questDropRewardMstId, questWaveMstId, presentType, objectId, num, dropRate,
            treasureBoxType, updatedTime, addNum, addMusicNum, addCardNum, addEventNum);

// Names its enemies twice: as up to five master ids and as the full records in enemyUnitData,
// which hold the stats and skills a battle needs.
struct QuestWaveData : RecordBase {
  int questWaveMstId = 0;
  int questSceneMstId = 0;
  int partNum = 0;
  int waveNum = 0;
  int waveType = 0;  // 1 minions, 2 boss
  int enemyMstId1 = 0;
  int enemyMstId2 = 0;
  int enemyMstId3 = 0;
  int enemyMstId4 = 0;
  int enemyMstId5 = 0;
  std::string backgroundImg;
  bool isGround = false;
  std::string bgmCue;
  DateTime updatedTime;
  SharedList<QuestDropRewardData> dropRewardData;
  SharedList<EnemyUnitData> enemyUnitData;
};
LUMO_RECORD(QuestWaveData, RecordBase, questWaveMstId, questSceneMstId, partNum, waveNum, waveType, enemyMstId1,
            enemyMstId2, enemyMstId3, enemyMstId4, enemyMstId5, backgroundImg, isGround, bgmCue, updatedTime,
            dropRewardData, enemyUnitData);

// The enemies' condition skills are listed once for the part, so all its waves share them and a
// skill used in several waves need not be sent again.
struct QuestPartData : QuestPartMstRecord {
  SharedList<QuestWaveData> questWaveData;
  SharedList<SkillData> enemyDetailSkillList;  // the skills that the enemies' action conditions name
  Shared<MusicData> battleBgmData;
};
LUMO_RECORD(QuestPartData, QuestPartMstRecord, questWaveData, enemyDetailSkillList, battleBgmData);

// The root of a quest battle: the part holds the waves, and each wave its enemies and drops.
struct QuestBattleData {
  int status = 0;
  // An int here, while QuestParameter holds the id as int64_t. Copying it there widens it.
  int questBattleDataId = 0;
  Shared<QuestPartData> questPartData;
  Shared<DeckData> deckData;
  bool isOmmitCutinSkillAnimation = false;
};
LUMO_RECORD(QuestBattleData, void, status, questBattleDataId, questPartData, deckData, isOmmitCutinSkillAnimation);

// A raid has one stage instead of waves, so background, music, enemies and condition skills sit
// side by side at this level.
struct RaidStageData {
  std::string backgroundImg;
  bool isGround = false;
  std::string bgmCue;
  double campaignUpRatio = 0;
  double damageUpRatio = 0;
  SharedList<EnemyUnitData> enemyUnitData;
  // The numbers carry no enemy id, so only their place in the list ties them to enemyUnitData.
  // Sorting or filtering one list alone breaks the pairing.
  std::vector<int> enemyRemnantHp;  // one for each enemy
  SharedList<SkillData> enemyDetailSkillList;
};
LUMO_RECORD(RaidStageData, void, backgroundImg, isGround, bgmCue, campaignUpRatio, damageUpRatio, enemyUnitData,
            enemyRemnantHp, enemyDetailSkillList);

struct RaidBattleData {
  int raidBattleDataId = 0;
  Shared<RaidStageData> raidStageData;
  Shared<DeckData> deckData;
};
LUMO_RECORD(RaidBattleData, void, raidBattleDataId, raidStageData, deckData);

// Like a quest wave, but without drops or separate enemy ids.
struct AdventWaveData {
  int adventWaveId = 0;
  int waveNo = 0;
  std::string backgroundImg;
  bool isGround = false;
  std::string bgmCue;
  SharedList<EnemyUnitData> enemyUnitData;
};
LUMO_RECORD(AdventWaveData, void, adventWaveId, waveNo, backgroundImg, isGround, bgmCue, enemyUnitData);

// Holds no battle id of its own. AdventParameter keeps wordBossBattleDataId next to this record,
// so the two must be set together.
struct AdventBattleData {
  SharedList<AdventWaveData> adventWaveData;
  double assistUpAtkRatio = 0;
  SharedList<SkillData> enemyDetailSkillList;
  Shared<DeckData> deckData;
  bool isOmmitCutinSkillAnimation = false;
};
LUMO_RECORD(AdventBattleData, void, adventWaveData, assistUpAtkRatio, enemyDetailSkillList, deckData,
            isOmmitCutinSkillAnimation);

}  // namespace Lumo::Model::Battle
