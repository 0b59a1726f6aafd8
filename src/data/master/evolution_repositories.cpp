/*
 * Finds the rows that govern card evolution, super evolution and special abilities, along with the
 * special-ability records held per card. Evolution rows are found by card serial, while materials
 * and prices depend on rarity and level. Special-ability tables share specialAbilityMstId, which
 * leads from a card's record to the ability, its effect and its level prices. Where several rows
 * can match, some queries take the first and others the last, so replacing one with another can
 * change the row that is returned.
 */
#include "data/master/evolution_repositories.h"

#include "base/seq.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

Shared<EvolutionCardMstRecord> EvolutionCardMstModelRepository::GetBySerialAndEvolutionLevel(int serial,
                                                                                             int evolutionLevel) {
  // A serial has a row for each of several levels, so the level must be tested as well to settle
  // on one.
  return First(&Record::serial, serial, [&](const Record& row) { return row.evolutionLevel == evolutionLevel; });
}

// Keeps no store of its own despite the suffix: it filters the table on each call, and
// GetEvolutionLevelMax builds on it.
SharedList<EvolutionCardMstRecord> EvolutionCardMstModelRepository::GetBySerialCache(int serial) {
  return Where(&Record::serial, serial);
}

Shared<EvolutionCardMstRecord> EvolutionCardMstModelRepository::GetBySerialAndEvolutionLevelCache(int serial,
                                                                                                  int evolutionLevel) {
  // Gives the same row as the method it calls, so a change there changes both.
  return GetBySerialAndEvolutionLevel(serial, evolutionLevel);
}

int EvolutionCardMstModelRepository::GetEvolutionLevelMax(int serial) {
  // Looks at the rows of this serial only: if they have levels 0, 1 and 2, the result is 2.
  return Maximum(GetBySerialCache(serial), &Record::evolutionLevel);
}

SharedList<EvolutionCardMaterialMstRecord> EvolutionCardMaterialMstModelRepository::GetByRarityAndLevelAndAttr(
    int rarity, int evolutionLevel, Attribute attribute) {
  // The attribute column holds text, so the enum is turned into its decimal number first; an
  // attribute with the value 3 is matched as "3". Passing the enum's name instead would match
  // nothing.
  return Where(&Record::attribute, std::to_string(static_cast<int>(attribute)),
               [&](const Record& row) { return row.rarity == rarity && row.evolutionLevel == evolutionLevel; });
}

Shared<EvolutionCardPriceMstRecord> EvolutionCardPriceMstModelRepository::GetByRarityAndLevel(int rarity,
                                                                                              int evolutionLevel) {
  // Rarity and level together pick the price; neither is enough alone.
  return First(&Record::rarity, rarity, [&](const Record& row) { return row.evolutionLevel == evolutionLevel; });
}

Shared<SuperEvolutionCardMstRecord> SuperEvolutionCardMstModelRepository::GetMstById(int superEvolutionCardMstId) {
  return First(&Record::superEvolutionCardMstId, superEvolutionCardMstId);
}

Shared<SuperEvolutionCardMstRecord> SuperEvolutionCardMstModelRepository::GetMstBySerialId(int serial) {
  // Finds the row by the card's serial rather than by the super evolution id used above.
  return First(&Record::serial, serial);
}

SharedList<SuperEvolutionLevelMstRecord> SuperEvolutionLevelMstModelRepository::GetMstByLevel(int level) {
  // The bound is included: with level 3, rows of levels 1, 2 and 3 are returned and a row of level
  // 4 is not. A level below the lowest row gives an empty list.
  return Where([&](const Record& row) { return row.superEvolutionLevel <= level; });
}

Shared<SuperEvolutionLevelMstRecord> SuperEvolutionLevelMstModelRepository::GetSingleMstByLevel(
    int superEvolutionLevel) {
  // Matches the level exactly, in contrast to GetMstByLevel.
  return First(&Record::superEvolutionLevel, superEvolutionLevel);
}

int SuperEvolutionLevelMstModelRepository::GetMaxLevel() {
  // Scans the whole table, so the result is the highest level for any card and not a limit for one
  // particular card.
  return Maximum(allRecordList(), &Record::superEvolutionLevel);
}

SharedList<SpecialAbilityMstRecord> SpecialAbilityMstModelRepository::GetMstById(int specialAbilityMstId) {
  // Returns a list because one ability id has a row for each of its levels.
  return Where(&Record::specialAbilityMstId, specialAbilityMstId);
}

SharedList<SpecialAbilityMstRecord> SpecialAbilityMstModelRepository::GetSpecialAbilityGroupById(
    int specialAbilityGroupId) {
  // The group id is a separate column from the ability id, and the two must not be swapped.
  return Where(&Record::specialAbilityGroupId, specialAbilityGroupId);
}

Shared<SpecialAbilityMstRecord> SpecialAbilityMstModelRepository::GetSpecialAbilityByMstIdAndLevel(
    int64_t specialAbilityMstId, int specialAbilityLevel) {
  // Adding the level to the id picks one row out of those that GetMstById would return.
  return First(&Record::specialAbilityMstId, specialAbilityMstId,
               [&](const Record& row) { return row.specialAbilityLevel == specialAbilityLevel; });
}

Shared<SpecialAbilityEffectMstRecord> SpecialAbilityEffectMstModelRepository::GetMstById(int specialAbilityMstId) {
  return First(&Record::specialAbilityMstId, specialAbilityMstId);
}

Shared<SpecialAbilityLevelPriceMstRecord> SpecialAbilityLevelPriceMstModelRepository::GetMstById(
    int specialAbilityMstId) {
  // The level is not tested, so this shows one price row of the ability and not the price of a
  // chosen level.
  return First(&Record::specialAbilityMstId, specialAbilityMstId);
}

SharedList<SpecialAbilityLevelPriceMstRecord> SpecialAbilityLevelPriceMstModelRepository::GetMstByIdAndLevel(
    int specialAbilityMstId, int specialAbilityLevel) {
  // The only special-ability query here that also drops rows failing IsValid; the single-row
  // lookup above can still return such a row.
  return Where(&Record::specialAbilityMstId, specialAbilityMstId,
               [&](const Record& row) { return row.specialAbilityLevel == specialAbilityLevel && IsValid(row); });
}

Shared<CardSpecialAbilityDataRecord> CardSpecialAbilityDataModelRepository::GetMstById(int64_t cardDataId) {
  // Takes the first record of the card. A card with more than one ability needs
  // GetListByCardDataId to see them all.
  return First(&Record::cardDataId, cardDataId);
}

SharedList<CardSpecialAbilityDataRecord> CardSpecialAbilityDataModelRepository::GetListByCardDataId(
    int64_t cardDataId) {
  return Where(&Record::cardDataId, cardDataId);
}

Shared<CardSpecialAbilityDataRecord> CardSpecialAbilityDataModelRepository::GetSpecialAbilityMstId(
    int64_t specialAbilityMstId) {
  // Takes the last matching record, not the first, and does not look at the card: if records of
  // two cards carry this ability, the later one is returned.
  return seq::LastOrDefault(Where(&Record::specialAbilityMstId, specialAbilityMstId));
}

Shared<CardSpecialAbilityDataRecord> CardSpecialAbilityDataModelRepository::GetSpecialAbilityMstIdAndCardDataId(
    int64_t specialAbilityMstId, int64_t cardDataId) {
  // The card narrows the records first and the ability second. If ability 7 occurs twice for the
  // card, the later record is the one returned.
  return seq::LastOrDefault(Where(&Record::cardDataId, cardDataId,
                                  [&](const Record& row) { return row.specialAbilityMstId == specialAbilityMstId; }));
}

Shared<CardSpecialAbilityOpenDataRecord> CardSpecialAbilityOpenDataModelRepository::GetSingleRecordByCardDataId(
    int64_t cardDataId) {
  // Card data ids are 64 bits wide here and in the queries above, so they must not be passed
  // through an int on the way.
  return First(&Record::cardDataId, cardDataId);
}

LUMO_MASTER_REPOSITORY(EvolutionCardMst);
LUMO_MASTER_REPOSITORY(EvolutionCardMaterialMst);
LUMO_MASTER_REPOSITORY(EvolutionCardPriceMst);
LUMO_MASTER_REPOSITORY(SuperEvolutionLevelMst);
LUMO_MASTER_REPOSITORY(SpecialAbilityMst);
LUMO_MASTER_REPOSITORY(SpecialAbilityEffectMst);
LUMO_MASTER_REPOSITORY(SpecialAbilityLevelPriceMst);
LUMO_MASTER_REPOSITORY(SuperEvolutionCardMst);

}  // namespace Lumo
