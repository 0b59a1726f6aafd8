// Records of active, passive and leader skills with their effects. Battle data extends these records.
#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"

namespace Lumo {

// Holds what the player sees and hears of a skill. What it does in battle is in the
// SkillEffectiveMstRecord rows with the same skillMstId, of which there can be several.
struct SkillMstRecord : RecordBase {
  int skillMstId = 0;
  std::string name;
  std::string note;
  int coolTime = 0;  // seconds
  std::string hitEffect;
  std::string cutinPrefabName;
  std::string animationPrefabName;
  bool isGrandSkill = false;
  std::string voiceCueName;
  std::string iconName;
};
LUMO_RECORD(SkillMstRecord, RecordBase, skillMstId, name, note, coolTime, hitEffect, cutinPrefabName,
            animationPrefabName, isGrandSkill, voiceCueName, iconName);

struct SkillEffectiveMstRecord : RecordBase {
  // 64 bits wide, unlike skillMstId below. Keep it in an int64_t, since an int could cut it short.
  int64_t skillEffectiveMstId = 0;
  int skillMstId = 0;
  std::string effectType;
  // A value of 3 means three units, while -1 is a marker and must be tested before the value is
  // used as a count.
  int target = 0;  // -1 = the user; else how many units
  std::string targetAttribute;
  int targetTribe = 0;
  int targetCharacter = 0;
  int targetBattle = 0;
  int convertCategory = 0;
  int beforeConvert = 0;
  int afterConvert = 0;
  std::string effectAttribute;
  double effectValue = 0;
  // The sign chooses the kind: 3 lasts three turns, 0 never runs out and -1 acts at once. A
  // countdown must therefore not take 0 for an effect that has ended.
  int effectTurn = 0;  // 0 = permanent; negative = instant
  int probability = 0;
  DateTime updatedTime;
};
LUMO_RECORD(SkillEffectiveMstRecord, RecordBase, skillEffectiveMstId, skillMstId, effectType, target, targetAttribute,
            targetTribe, targetCharacter, targetBattle, convertCategory, beforeConvert, afterConvert, effectAttribute,
            effectValue, effectTurn, probability, updatedTime);

// Only the texts of a passive skill. Its effects are found through
// PassiveSkillEffectiveMstRecord::passiveSkillMstId.
struct PassiveSkillMstRecord : RecordBase {
  int passiveSkillMstId = 0;
  std::string name;
  std::string note;
  DateTime updatedTime;
};
LUMO_RECORD(PassiveSkillMstRecord, RecordBase, passiveSkillMstId, name, note, updatedTime);

// Has the same columns as SkillEffectiveMstRecord apart from its ids and the extra targetBoss. A
// column that both kinds of effect need has to be added to both structs and both descriptions.
struct PassiveSkillEffectiveMstRecord : RecordBase {
  int64_t passiveSkillEffectiveMstId = 0;
  // An int in PassiveSkillMstRecord but 64 bits here. Passing the int id to GetMstListById widens
  // it without loss; going the other way narrows it.
  int64_t passiveSkillMstId = 0;
  std::string effectType;
  int target = 0;
  std::string targetAttribute;
  int targetTribe = 0;
  int targetCharacter = 0;
  int targetBattle = 0;
  std::string targetBoss;
  int convertCategory = 0;
  int beforeConvert = 0;
  int afterConvert = 0;
  std::string effectAttribute;
  double effectValue = 0;
  int effectTurn = 0;
  int probability = 0;
  DateTime updatedTime;
};
LUMO_RECORD(PassiveSkillEffectiveMstRecord, RecordBase, passiveSkillEffectiveMstId, passiveSkillMstId, effectType,
            target, targetAttribute, targetTribe, targetCharacter, targetBattle, targetBoss, convertCategory,
            beforeConvert, afterConvert, effectAttribute, effectValue, effectTurn, probability, updatedTime);

// The texts of a leader skill. There is no repository for its effects, which come with battle data
// instead.
struct LeaderSkillMstRecord : RecordBase {
  int leaderSkillMstId = 0;
  std::string name;
  std::string note;
  DateTime updatedTime;
};
LUMO_RECORD(LeaderSkillMstRecord, RecordBase, leaderSkillMstId, name, note, updatedTime);

// Only ever part of battle data.
struct LeaderSkillEffectiveMstRecord : RecordBase {
  // An int, where the ids of active and passive effects are int64_t.
  int leaderSkillEffectiveMstId = 0;
  int leaderSkillMstId = 0;
  std::string effectType;
  std::string targetAttribute;
  int targetTribe = 0;
  int targetCharacter = 0;
  int targetBattle = 0;
  int convertCategory = 0;
  int beforeConvert = 0;
  int afterConvert = 0;
  std::string effectAttribute;
  double effectValue = 0;
  int effectTurn = 0;
  DateTime updatedTime;
};
// This kind of effect has no target and no probability column, so code shared with the other two
// effect records cannot read those fields here.
LUMO_RECORD(LeaderSkillEffectiveMstRecord, RecordBase, leaderSkillEffectiveMstId, leaderSkillMstId, effectType,
            targetAttribute, targetTribe, targetCharacter, targetBattle, convertCategory, beforeConvert, afterConvert,
            effectAttribute, effectValue, effectTurn, updatedTime);

}  // namespace Lumo
