// Records of how cards and the player grow: level curves, training, selling, limit break and rarity break.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// Levels are numbered on across the limit-break stages.
struct CardLevelMstRecord : RecordBase {
  // The table has no id of its own. A row is found by rarity, type, both break levels and level
  // taken together, so leaving one out of a lookup can return a row of another curve.
  int rarity = 0;
  std::string type;
  int rareBreakLevel = 0;
  int limitBreakLevel = 0;
  int level = 0;
  // The cost of a single step, not a running total. If levels 10, 11 and 12 cost 100, 120 and 150,
  // going from 10 to 13 takes 370. Because a cap holds 0, a loop that levels up while enough
  // experience is left must stop there by itself, and a progress ratio must not divide by it.
  int exp = 0;  // to the next level; 0 at a cap
  DateTime updatedTime;
};
LUMO_RECORD(CardLevelMstRecord, RecordBase, rarity, type, rareBreakLevel, limitBreakLevel, level, exp, updatedTime);

// The experience that a material card gives.
struct CardMergeExpMstRecord : RecordBase {
  int cardMergeExpMstId = 0;
  std::string type;
  int rarity = 0;
  int rareBreakLevel = 0;
  // A second text beside type: rows may agree in type, rarity and rareBreakLevel and differ just
  // here, so a lookup without it is ambiguous.
  std::string materialType;
  int exp = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CardMergeExpMstRecord, RecordBase, cardMergeExpMstId, type, rarity, rareBreakLevel, materialType, exp,
            updatedTime);

// There is no limit-break column, so two cards that differ in nothing but their limit break have
// the same training price.
struct CardMergePriceMstRecord : RecordBase {
  int cardMergePriceMstId = 0;
  std::string type;
  int rarity = 0;
  int rareBreakLevel = 0;
  int mergePrice = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CardMergePriceMstRecord, RecordBase, cardMergePriceMstId, type, rarity, rareBreakLevel, mergePrice,
            updatedTime);

// Names either one stage (`cardMstId`) or a class of cards.
struct CardSellMstRecord : RecordBase {
  int cardSellMstId = 0;
  std::string type;
  int rarity = 0;
  int rareBreakLevel = 0;
  // A card can fit both a row that names its stage and a row for its class, so a lookup has to
  // settle which of them counts before it reads the price.
  int cardMstId = 0;
  int sellPrice = 0;
  int itemBonusNum = 0;
  int addItemMstId = 0;
  int addItemNum = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CardSellMstRecord, RecordBase, cardSellMstId, type, rarity, rareBreakLevel, cardMstId, sellPrice,
            itemBonusNum, addItemMstId, addItemNum, updatedTime);

struct CardLimitBreakPriceMstRecord : RecordBase {
  int cardLimitBreakPriceMstId = 0;
  std::string type;
  int rarity = 0;
  // Look the price up with the level after the step: going from 1 to 2 is paid by the row with 2.
  // Using the card's present level would charge the step before.
  int limitBreakLevel = 0;  // the stage reached
  int limitBreakPrice = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CardLimitBreakPriceMstRecord, RecordBase, cardLimitBreakPriceMstId, type, rarity, limitBreakLevel,
            limitBreakPrice, updatedTime);

struct CardRareBreakPriceMstRecord : RecordBase {
  int cardRareBreakPriceMstId = 0;
  // The sole card property in the key, so cards of one rarity share a price whatever their type or
  // attribute.
  int rarity = 0;
  int price = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CardRareBreakPriceMstRecord, RecordBase, cardRareBreakPriceMstId, rarity, price, valid, updatedTime);

struct RareBreakCardMaterialMstRecord : RecordBase {
  int rareBreakCardMaterialMstId = 0;
  int rarity = 0;
  int attribute = 0;
  int gearType = 0;
  // A row holds one item and its count, so a rarity break that needs three different items takes
  // three rows with the same rarity, attribute and gearType.
  int itemMstId = 0;
  int num = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(RareBreakCardMaterialMstRecord, RecordBase, rareBreakCardMaterialMstId, rarity, attribute, gearType,
            itemMstId, num, valid, updatedTime);

struct RareBreakSkillMstRecord : RecordBase {
  // Names the skill, not one row: with rareBreakSkillLevel beside it, each level can have its own
  // text, cool time and looks.
  int rareBreakSkillMstId = 0;
  int rareBreakSkillLevel = 0;
  std::string name;
  std::string note;
  int coolTime = 0;
  std::string hitEffect;
  std::string cutinPrefabName;
  std::string animationPrefabName;
  bool isGrandSkill = false;
  std::string voiceCueName;
  std::string iconName;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(RareBreakSkillMstRecord, RecordBase, rareBreakSkillMstId, rareBreakSkillLevel, name, note, coolTime,
            hitEffect, cutinPrefabName, animationPrefabName, isGrandSkill, voiceCueName, iconName, valid, updatedTime);

struct RareBreakSkillEffectMstRecord : RecordBase {
  int rareBreakSkillEffectMstId = 0;
  int rareBreakSkillMstId = 0;
  // Must be matched along with rareBreakSkillMstId; joining on the skill id alone would mix in the
  // effects of its other levels.
  int rareBreakSkillLevel = 0;
  std::string effectType;
  int target = 0;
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
  // An int here but a double in RareBreakSkillLevelProbabilityMstRecord. Do not carry values
  // across as they are: a fraction such as 0.5 stored here would become 0.
  int probability = 0;
  DateTime updatedTime;
};
LUMO_RECORD(RareBreakSkillEffectMstRecord, RecordBase, rareBreakSkillEffectMstId, rareBreakSkillMstId,
            rareBreakSkillLevel, effectType, target, targetAttribute, targetTribe, targetCharacter, targetBattle,
            convertCategory, beforeConvert, afterConvert, effectAttribute, effectValue, effectTurn, probability,
            updatedTime);

struct RareBreakSkillLevelProbabilityMstRecord : RecordBase {
  int rareBreakSkillLevelProbabilityMstId = 0;
  std::string type;
  int skillLevel = 0;
  int rarity = 0;
  double probability = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(RareBreakSkillLevelProbabilityMstRecord, RecordBase, rareBreakSkillLevelProbabilityMstId, type, skillLevel,
            rarity, probability, valid, updatedTime);

struct UserLevelMstRecord : RecordBase {
  int level = 0;
  int exp = 0;  // to the next level
  int ap = 0;
  int cost = 0;
  int follow = 0;
  int follower = 0;
  DateTime updatedTime;
};
LUMO_RECORD(UserLevelMstRecord, RecordBase, level, exp, ap, cost, follow, follower, updatedTime);

// The bond level of a card identity, by its base rarity.
struct ExpertLevelMstRecord : RecordBase {
  // Stays with the rarity the card began with. If a card started at 3 and has since been raised to
  // 4, its bond level still follows the rows of rarity 3.
  int rarity = 0;
  std::string type;
  int level = 0;
  int exp = 0;
  DateTime updatedTime;
};
LUMO_RECORD(ExpertLevelMstRecord, RecordBase, rarity, type, level, exp, updatedTime);

}  // namespace Lumo
