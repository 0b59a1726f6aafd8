// Records of what a card is. A card identity (its serial) has one stage, a CardMst row, per limit break and
// rarity break; an owned card points at one stage.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

LUMO_ENUM(CardType, gear, support);

LUMO_ENUM(Attribute, None, Strength, Dexterous, Knowledge, Physical, Mental, Technique, Anger, Reject, Yang, Yin,
          AllRounder = 99);

// One stage of a card.
struct CardMstRecord : RecordBase {
  int cardMstId = 0;
  std::string type;  // a CardType name
  std::string cardName;
  std::string cardSkillName;  // the card's title
  int serial = 0;
  int characterMstId = 0;
  int characterGenerationMstId = 0;  // the voice set
  std::string series;
  int maxLevel = 0;
  int rarity = 0;
  int rareBreakLevel = 0;
  int limitBreakLevel = 0;
  int baseHp = 0;
  int maxHp = 0;
  int baseAttack = 0;
  int maxAttack = 0;
  int baseDefence = 0;
  int maxDefence = 0;
  int speed = 0;
  double criticalRate = 0;
  double criticalRateDamage = 0;
  int skillMstId_1 = 0;
  int skillMstId_2 = 0;
  int rareBreakSkillMstId_1 = 0;
  int rareBreakSkillMstId_2 = 0;
  int passiveSkillMstId_1 = 0;
  int passiveSkillMstId_2 = 0;
  int passiveSkillMstId_3 = 0;
  int passiveSkillMstId_4 = 0;
  int passiveSkillMstId_5 = 0;
  int leaderSkillMstId = 0;
  int cost = 0;
  int attribute = 0;
  std::string description;
  std::string cutInName;
  int cutInVoiceMstId = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CardMstRecord, RecordBase, cardMstId, type, cardName, cardSkillName, serial, characterMstId,
            characterGenerationMstId, series, maxLevel, rarity, rareBreakLevel, limitBreakLevel, baseHp, maxHp,
            baseAttack, maxAttack, baseDefence, maxDefence, speed, criticalRate, criticalRateDamage, skillMstId_1,
            skillMstId_2, rareBreakSkillMstId_1, rareBreakSkillMstId_2, passiveSkillMstId_1, passiveSkillMstId_2,
            passiveSkillMstId_3, passiveSkillMstId_4, passiveSkillMstId_5, leaderSkillMstId, cost, attribute,
            description, cutInName, cutInVoiceMstId, updatedTime);

// Marks a stage as a material card.
struct CardAttributeMstRecord : RecordBase {
  int cardMstId = 0;
  int isMergeMaterial = 0;
  int isParameterMaterial = 0;
  int isSaleMaterial = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CardAttributeMstRecord, RecordBase, cardMstId, isMergeMaterial, isParameterMaterial, isSaleMaterial,
            updatedTime);

struct CardInitialParameterMstRecord : RecordBase {
  int cardMstId = 0;
  int level = 0;
  bool valid = false;
  DateTime updatedTime;
};
LUMO_RECORD(CardInitialParameterMstRecord, RecordBase, cardMstId, level, valid, updatedTime);

// A card identity.
struct CardSerialMstRecord : RecordBase {
  int cardSerialMstId = 0;
  int gearType = 0;
  std::string prefabName;
  std::string materialName;
  std::string relic;
  std::string cueSheetName;
  std::string cueName;
  int specialAbilityGroupId = 0;
  int showCode = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CardSerialMstRecord, RecordBase, cardSerialMstId, gearType, prefabName, materialName, relic, cueSheetName,
            cueName, specialAbilityGroupId, showCode, updatedTime);

struct CardSerialVoiceStyleMstRecord : RecordBase {
  int serial = 0;
  std::string voiceStyle;
  bool valid = false;
  DateTime updatedTime;
};
LUMO_RECORD(CardSerialVoiceStyleMstRecord, RecordBase, serial, voiceStyle, valid, updatedTime);

// The player icon earned at the highest level of a stage.
struct CardIconMstRecord : RecordBase {
  int cardIconMstId = 0;
  int cardMstId = 0;
  int userIconMstId = 0;
};
LUMO_RECORD(CardIconMstRecord, RecordBase, cardIconMstId, cardMstId, userIconMstId);

// The label of a kind of card identity.
struct GearMstRecord : RecordBase {
  int gearMstId = 0;
  int gearType = 0;
  std::string note;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(GearMstRecord, RecordBase, gearMstId, gearType, note, valid, updatedTime);

}  // namespace Lumo
