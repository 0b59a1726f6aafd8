// Queries over the card-growth tables.
#pragma once

#include "data/master/records/card.h"
#include "data/master/records/card_growth.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// A stage is described by type, rarity, limit-break level and rare-break level together. Single
// levels are looked up by row, while caps are worked out from all rows of a stage.
class CardLevelMstModelRepository : public ModelRepositoryBase<CardLevelMstModelRepository, CardLevelMstRecord> {
 public:
  // Null when no row has all four values.
  Shared<CardLevelMstRecord> GetByTypeAndLevelAndRarity(const std::string& type, int level, int rarity,
                                                        int rareBreakLevel);
  // Mixes the limit-break stages, so the highest level in this list can lie above the cap of an
  // earlier stage.
  SharedList<CardLevelMstRecord> GetByTypeAndRarity(const std::string& type, int rarity, int rareBreakLevel);
  // With 0: the level caps.
  SharedList<CardLevelMstRecord> GetListByExp(int exp);
  // The rows of one stage, from which GetMaxLevel takes its result.
  SharedList<CardLevelMstRecord> GetByTypeAndLimitBreakLevelAndRarity(const std::string& type, int limitBreakLevel,
                                                                      int rarity, int rareBreakLevel);
  // The arguments must describe one and the same stage. For a card's current cap, pass the fields
  // of its CardMstRecord unchanged; GetInitialLevel shifts them to reach the stage before.
  int GetMaxLevel(const std::string& type, int limitBreakLevel, int rarity, int rareBreakLevel);
  // A stage starts at the cap of the stage before it.
  int GetInitialLevel(const CardMstRecord& cardMst);
};

// The card type is an enum here, but the material type is text and must be spelled as in the
// table.
class CardMergeExpMstModelRepository
    : public ModelRepositoryBase<CardMergeExpMstModelRepository, CardMergeExpMstRecord> {
 public:
  Shared<CardMergeExpMstRecord> GetByTypeAndRarity(CardType type, int rarity, const std::string& materialType,
                                                   int rareBreakLevel);
};

// The type is compared as text, case included: "Gear" does not match "gear".
class CardMergePriceMstModelRepository
    : public ModelRepositoryBase<CardMergePriceMstModelRepository, CardMergePriceMstRecord> {
 public:
  Shared<CardMergePriceMstRecord> GetByTypeAndRarity(const std::string& type, int rarity, int rareBreakLevel);
};

// Rows can be reached by card class or by card id, as two independent lookups.
class CardSellMstModelRepository : public ModelRepositoryBase<CardSellMstModelRepository, CardSellMstRecord> {
 public:
  Shared<CardSellMstRecord> GetByRarity(int rarity, const std::string& type, int rareBreakLevel);
  Shared<CardSellMstRecord> GetByCardMstId(int cardMstId);
};

// To price the step from limit break 2 to 3, pass 3.
class CardLimitBreakPriceMstModelRepository
    : public ModelRepositoryBase<CardLimitBreakPriceMstModelRepository, CardLimitBreakPriceMstRecord> {
 public:
  // The price is on the row of the stage reached.
  Shared<CardLimitBreakPriceMstRecord> GetByTypeAndRarity(CardType type, int rarity, int limitBreakLevel);
};

// Rarity is the only key, and rows that fail the validity test are passed over.
class CardRareBreakPriceMstModelRepository
    : public ModelRepositoryBase<CardRareBreakPriceMstModelRepository, CardRareBreakPriceMstRecord> {
 public:
  Shared<CardRareBreakPriceMstRecord> GetDataByRarity(int rarity);
};

// Materials depend on a card's rarity, attribute and gear type, not on its id.
class RareBreakCardMaterialMstModelRepository
    : public ModelRepositoryBase<RareBreakCardMaterialMstModelRepository, RareBreakCardMaterialMstRecord> {
 public:
  SharedList<RareBreakCardMaterialMstRecord> GetDataByCardId(int rarity, int attribute, int gearType);
};

// Id and level together identify a skill row; the id alone covers several levels.
class RareBreakSkillMstModelRepository
    : public ModelRepositoryBase<RareBreakSkillMstModelRepository, RareBreakSkillMstRecord> {
 public:
  Shared<RareBreakSkillMstRecord> GetDataById(int rareBreakSkillMstId, int rareBreakSkillLevel);
};

// Uses the same pair of id and level as RareBreakSkillMstModelRepository, so pass the same level
// to both to keep a skill and its effects in step.
class RareBreakSkillEffectMstModelRepository
    : public ModelRepositoryBase<RareBreakSkillEffectMstModelRepository, RareBreakSkillEffectMstRecord> {
 public:
  SharedList<RareBreakSkillEffectMstRecord> GetBySkillMstIdAndLevel(int rareBreakSkillMstId, int rareBreakSkillLevel);
};

// The type is text here as well, and all three keys must match exactly.
class RareBreakSkillLevelProbabilityMstModelRepository
    : public ModelRepositoryBase<RareBreakSkillLevelProbabilityMstModelRepository,
                                 RareBreakSkillLevelProbabilityMstRecord> {
 public:
  Shared<RareBreakSkillLevelProbabilityMstRecord> GetDataBySkillLevelAndRarity(const std::string& type, int skillLevel,
                                                                               int rarity);
};

// Levels match exactly, so a level beyond the last row gives null.
class UserLevelMstModelRepository : public ModelRepositoryBase<UserLevelMstModelRepository, UserLevelMstRecord> {
 public:
  Shared<UserLevelMstRecord> GetByLevel(int level);
};

// Each rarity has levels of its own, so a level means nothing without its rarity, and the cap must
// be asked for per rarity.
class ExpertLevelMstModelRepository : public ModelRepositoryBase<ExpertLevelMstModelRepository, ExpertLevelMstRecord> {
 public:
  Shared<ExpertLevelMstRecord> GetByRarityAndLevel(int rarity, int level);
  SharedList<ExpertLevelMstRecord> GetByRarity(int rarity);
  int GetMaxLevel(int rarity);
};

}  // namespace Lumo
