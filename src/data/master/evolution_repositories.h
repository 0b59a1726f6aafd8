// Queries over the awakening and special-ability tables.
#pragma once

#include "data/master/records/card.h"
#include "data/master/records/evolution.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// One serial covers all evolution levels of a card, so a single row needs both the serial and the
// level.
class EvolutionCardMstModelRepository
    : public ModelRepositoryBase<EvolutionCardMstModelRepository, EvolutionCardMstRecord> {
 public:
  // Gives null when the serial has no row for this level, for instance when the level is beyond
  // GetEvolutionLevelMax.
  Shared<EvolutionCardMstRecord> GetBySerialAndEvolutionLevel(int serial, int evolutionLevel);
  // An unknown serial gives an empty list.
  SharedList<EvolutionCardMstRecord> GetBySerialCache(int serial);
  // Interchangeable with GetBySerialAndEvolutionLevel, to which it passes its arguments unchanged.
  Shared<EvolutionCardMstRecord> GetBySerialAndEvolutionLevelCache(int serial, int evolutionLevel);
  // The limit is per serial, so it must be asked again for another card.
  int GetEvolutionLevelMax(int serial);
};

class EvolutionCardMaterialMstModelRepository
    : public ModelRepositoryBase<EvolutionCardMaterialMstModelRepository, EvolutionCardMaterialMstRecord> {
 public:
  // One step can need several materials, hence a list.
  SharedList<EvolutionCardMaterialMstRecord> GetByRarityAndLevelAndAttr(int rarity, int evolutionLevel,
                                                                        Attribute attribute);
};

class EvolutionCardPriceMstModelRepository
    : public ModelRepositoryBase<EvolutionCardPriceMstModelRepository, EvolutionCardPriceMstRecord> {
 public:
  // Unlike the materials, the price does not depend on the attribute.
  Shared<EvolutionCardPriceMstRecord> GetByRarityAndLevel(int rarity, int evolutionLevel);
};

class SuperEvolutionCardMstModelRepository
    : public ModelRepositoryBase<SuperEvolutionCardMstModelRepository, SuperEvolutionCardMstRecord> {
 public:
  Shared<SuperEvolutionCardMstRecord> GetMstById(int superEvolutionCardMstId);
  // The argument is a card serial, although the name speaks of an id.
  Shared<SuperEvolutionCardMstRecord> GetMstBySerialId(int serial);
};

class SuperEvolutionLevelMstModelRepository
    : public ModelRepositoryBase<SuperEvolutionLevelMstModelRepository, SuperEvolutionLevelMstRecord> {
 public:
  // Every level up to this one.
  SharedList<SuperEvolutionLevelMstRecord> GetMstByLevel(int level);
  // Gives the row of exactly this level, or null when there is none.
  Shared<SuperEvolutionLevelMstRecord> GetSingleMstByLevel(int superEvolutionLevel);
  // Follows the table, so adding a row with a higher level raises it without a code change.
  int GetMaxLevel();
};

// A row stands for one ability at one level.
class SpecialAbilityMstModelRepository
    : public ModelRepositoryBase<SpecialAbilityMstModelRepository, SpecialAbilityMstRecord> {
 public:
  SharedList<SpecialAbilityMstRecord> GetMstById(int specialAbilityMstId);
  // Can return rows of different abilities, as it tests the group alone.
  SharedList<SpecialAbilityMstRecord> GetSpecialAbilityGroupById(int specialAbilityGroupId);
  // Null means that the ability has no row for this level, not only that the ability is unknown.
  Shared<SpecialAbilityMstRecord> GetSpecialAbilityByMstIdAndLevel(int64_t specialAbilityMstId,
                                                                   int specialAbilityLevel);
};

class SpecialAbilityEffectMstModelRepository
    : public ModelRepositoryBase<SpecialAbilityEffectMstModelRepository, SpecialAbilityEffectMstRecord> {
 public:
  // The effect is looked up by the ability's id, and no level takes part.
  Shared<SpecialAbilityEffectMstRecord> GetMstById(int specialAbilityMstId);
};

class SpecialAbilityLevelPriceMstModelRepository
    : public ModelRepositoryBase<SpecialAbilityLevelPriceMstModelRepository, SpecialAbilityLevelPriceMstRecord> {
 public:
  Shared<SpecialAbilityLevelPriceMstRecord> GetMstById(int specialAbilityMstId);
  // Returns a list because one level can have several price rows.
  SharedList<SpecialAbilityLevelPriceMstRecord> GetMstByIdAndLevel(int specialAbilityMstId, int specialAbilityLevel);
};

// Links cards to abilities: a record carries both a card data id and an ability id. These are the
// card's own data ids, not master ids.
class CardSpecialAbilityDataModelRepository
    : public ModelRepositoryBase<CardSpecialAbilityDataModelRepository, CardSpecialAbilityDataRecord> {
 public:
  Shared<CardSpecialAbilityDataRecord> GetMstById(int64_t cardDataId);
  SharedList<CardSpecialAbilityDataRecord> GetListByCardDataId(int64_t cardDataId);
  // Searches across all cards; use the variant with a card data id when the card matters.
  Shared<CardSpecialAbilityDataRecord> GetSpecialAbilityMstId(int64_t specialAbilityMstId);
  Shared<CardSpecialAbilityDataRecord> GetSpecialAbilityMstIdAndCardDataId(int64_t specialAbilityMstId,
                                                                           int64_t cardDataId);
};

class CardSpecialAbilityOpenDataModelRepository
    : public ModelRepositoryBase<CardSpecialAbilityOpenDataModelRepository, CardSpecialAbilityOpenDataRecord> {
 public:
  // Expects one record for a card; if there were more, only one of them would be seen.
  Shared<CardSpecialAbilityOpenDataRecord> GetSingleRecordByCardDataId(int64_t cardDataId);
};

}  // namespace Lumo
