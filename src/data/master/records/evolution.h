// Records of awakening, super awakening and special abilities, which belong to a card identity.
#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"

namespace Lumo {

// The picture and bonuses of a serial at one awakening level, level 0 included.
struct EvolutionCardMstRecord : RecordBase {
  int evolutionCardMstId = 0;
  int number = 0;
  // A serial spans several rows, one for each level, so a lookup needs both this and
  // evolutionLevel. The serial alone does not pick out a single row.
  int serial = 0;
  int evolutionLevel = 0;
  std::string image;
  std::string effect;
  int hp = 0;
  int attack = 0;
  int defence = 0;
  int speed = 0;
  double criticalRate = 0;
  double criticalRateDamage = 0;
  // Five flat slots instead of a list, because each column of the table is a named field. A slot
  // that the row leaves out keeps 0, so code that walks the five has to expect zeros among them.
  int passiveSkillMstId_1 = 0;
  int passiveSkillMstId_2 = 0;
  int passiveSkillMstId_3 = 0;
  int passiveSkillMstId_4 = 0;
  int passiveSkillMstId_5 = 0;
  DateTime updatedTime;
};
// Names the fields for the record's description, with RecordBase as its base. The macro sees just
// what is listed, so a field added to the struct but not here stays out of the description, and a
// renamed one has to be changed in both places.
LUMO_RECORD(EvolutionCardMstRecord, RecordBase, evolutionCardMstId, number, serial, evolutionLevel, image, effect, hp,
            attack, defence, speed, criticalRate, criticalRateDamage, passiveSkillMstId_1, passiveSkillMstId_2,
            passiveSkillMstId_3, passiveSkillMstId_4, passiveSkillMstId_5, updatedTime);

// One material for awakening. The row is keyed by rarity, evolutionLevel and attribute and carries
// no serial, so cards that agree on those share their materials. One row names one item; a level
// that needs three different items takes three rows.
struct EvolutionCardMaterialMstRecord : RecordBase {
  int evolutionCardMaterialMstId = 0;
  int rarity = 0;
  int evolutionLevel = 0;
  int itemMstId = 0;
  int num = 0;
  std::string attribute;  // an Attribute number as text
  DateTime updatedTime;
};
LUMO_RECORD(EvolutionCardMaterialMstRecord, RecordBase, evolutionCardMaterialMstId, rarity, evolutionLevel, itemMstId,
            num, attribute, updatedTime);

// The price that goes with the materials. It is keyed by rarity and evolutionLevel as they are,
// but has no attribute, so the price cannot differ between attributes.
struct EvolutionCardPriceMstRecord : RecordBase {
  int evolutionCardPriceMstId = 0;
  int rarity = 0;
  int evolutionLevel = 0;
  int evolvePrice = 0;
  DateTime updatedTime;
};
LUMO_RECORD(EvolutionCardPriceMstRecord, RecordBase, evolutionCardPriceMstId, rarity, evolutionLevel, evolvePrice,
            updatedTime);

// Super awakening values of a serial. Unlike EvolutionCardMstRecord there is no level, picture or
// passive skill here; the levels are in SuperEvolutionLevelMstRecord.
struct SuperEvolutionCardMstRecord : RecordBase {
  int superEvolutionCardMstId = 0;
  int serial = 0;
  int hp = 0;
  int attack = 0;
  int defence = 0;
  int speed = 0;
  double criticalRate = 0;
  double criticalRateDamage = 0;
  // Starts at 0, so a row built in code without setting it differs from one marked valid. The
  // field is an int here, as in most of these records, not a bool.
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(SuperEvolutionCardMstRecord, RecordBase, superEvolutionCardMstId, serial, hp, attack, defence, speed,
            criticalRate, criticalRateDamage, valid, updatedTime);

// One step of the super awakening level curve. It holds neither serial nor rarity, so the same
// curve serves every card, and superEvolutionLevel itself is the key, with no separate id.
struct SuperEvolutionLevelMstRecord : RecordBase {
  int superEvolutionLevel = 0;
  int nextLevelExp = 0;
  int gainPoint = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(SuperEvolutionLevelMstRecord, RecordBase, superEvolutionLevel, nextLevelExp, gainPoint, valid, updatedTime);

// One level of a special ability. The effect, price and player rows below repeat
// specialAbilityMstId together with specialAbilityLevel, so a join on the id alone would mix up
// the levels.
struct SpecialAbilityMstRecord : RecordBase {
  int specialAbilityMstId = 0;
  int specialAbilityLevel = 0;
  int specialAbilityGroupId = 0;
  int spentPoint = 0;
  std::string iconName;
  std::string note;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(SpecialAbilityMstRecord, RecordBase, specialAbilityMstId, specialAbilityLevel, specialAbilityGroupId,
            spentPoint, iconName, note, valid, updatedTime);

// One effect of an ability at one level. Having an id of its own, it lets an ability level own
// several effects. The target fields narrow down whom the effect is for, some as numbers and some
// as text.
struct SpecialAbilityEffectMstRecord : RecordBase {
  int specialAbilityEffectMstId = 0;
  int specialAbilityMstId = 0;
  int specialAbilityLevel = 0;
  std::string effectType;
  int target = 0;
  std::string targetAttribute;
  int targetTribe = 0;
  std::string targetBoss;
  double effectValue = 0;
  int effectTurn = 0;
  int probability = 0;
  int targetCharacter = 0;
  int targetBattle = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(SpecialAbilityEffectMstRecord, RecordBase, specialAbilityEffectMstId, specialAbilityMstId,
            specialAbilityLevel, effectType, target, targetAttribute, targetTribe, targetBoss, effectValue, effectTurn,
            probability, targetCharacter, targetBattle, valid, updatedTime);

// One cost of an ability level. The costType text says how objectId and num are to be read, so
// objectId means nothing without it.
struct SpecialAbilityLevelPriceMstRecord : RecordBase {
  int specialAbilityLevelPriceMstId = 0;
  int specialAbilityMstId = 0;
  int specialAbilityLevel = 0;
  std::string costType;
  int objectId = 0;
  int num = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(SpecialAbilityLevelPriceMstRecord, RecordBase, specialAbilityLevelPriceMstId, specialAbilityMstId,
            specialAbilityLevel, costType, objectId, num, valid, updatedTime);

// Player data: an ability that an owned card has opened.
struct CardSpecialAbilityDataRecord : RecordBase {
  int64_t cardSpecialAbilityDataId = 0;
  // The owned card, not a master card. Ids of player rows are 64-bit, so storing one in an int
  // could cut it off; userId stays an int.
  int64_t cardDataId = 0;
  int userId = 0;
  int specialAbilityMstId = 0;
  int specialAbilityLevel = 0;
  int sumSpentPoint = 0;
  int openCount = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(CardSpecialAbilityDataRecord, RecordBase, cardSpecialAbilityDataId, cardDataId, userId, specialAbilityMstId,
            specialAbilityLevel, sumSpentPoint, openCount, createdTime, updatedTime);

// Player data: how many abilities an owned card has opened.
struct CardSpecialAbilityOpenDataRecord : RecordBase {
  // A row of its own for each owned card, tied to the CardSpecialAbilityDataRecord rows by
  // cardDataId and not by this id.
  int64_t cardSpecialAbilityOpenDataId = 0;
  int64_t cardDataId = 0;
  int userId = 0;
  int maxOpenCount = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(CardSpecialAbilityOpenDataRecord, RecordBase, cardSpecialAbilityOpenDataId, cardDataId, userId,
            maxOpenCount, createdTime, updatedTime);

}  // namespace Lumo
