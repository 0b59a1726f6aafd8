/*
 * Answers questions about level caps, merge experience, prices and rare-break skills from master
 * rows. Queries with several keys match one column directly and test the other keys in a lambda,
 * then take either the first match or all matches. Both GetMaxLevel methods take the highest level
 * out of a list query's result, and GetInitialLevel builds on the card version by asking for the
 * stage before. Card types come in as text or as CardType; for the latter the row's text is parsed
 * before comparing.
 */
#include "data/master/card_growth_repositories.h"

#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

Shared<CardLevelMstRecord> CardLevelMstModelRepository::GetByTypeAndLevelAndRarity(const std::string& type, int level,
                                                                                   int rarity, int rareBreakLevel) {
  // A level alone does not pick out a row, so type, rarity and rare-break level must match too.
  // The limit-break level is not tested; the first row that passes the other four wins.
  return First(&Record::level, level, [&](const Record& row) {
    return row.type == type && row.rarity == rarity && row.rareBreakLevel == rareBreakLevel;
  });
}

SharedList<CardLevelMstRecord> CardLevelMstModelRepository::GetByTypeAndRarity(const std::string& type, int rarity,
                                                                               int rareBreakLevel) {
  // Without a test on limitBreakLevel the result spans all limit-break stages.
  // GetByTypeAndLimitBreakLevelAndRarity narrows the same rows to one stage.
  return Where(&Record::rarity, rarity,
               [&](const Record& row) { return row.type == type && row.rareBreakLevel == rareBreakLevel; });
}

// The match is exact and covers all types and rarities, so a caller interested in one kind of card
// must filter the result further.
SharedList<CardLevelMstRecord> CardLevelMstModelRepository::GetListByExp(int exp) { return Where(&Record::exp, exp); }

SharedList<CardLevelMstRecord> CardLevelMstModelRepository::GetByTypeAndLimitBreakLevelAndRarity(
    const std::string& type, int limitBreakLevel, int rarity, int rareBreakLevel) {
  return Where(&Record::rarity, rarity, [&](const Record& row) {
    return row.type == type && row.limitBreakLevel == limitBreakLevel && row.rareBreakLevel == rareBreakLevel;
  });
}

int CardLevelMstModelRepository::GetMaxLevel(const std::string& type, int limitBreakLevel, int rarity,
                                             int rareBreakLevel) {
  // The cap is derived from the stage's rows instead of being read from a field: if they run from
  // level 1 to 40, the cap is 40. Adding a higher row to the stage therefore raises it.
  return Maximum(GetByTypeAndLimitBreakLevelAndRarity(type, limitBreakLevel, rarity, rareBreakLevel), &Record::level);
}

int CardLevelMstModelRepository::GetInitialLevel(const CardMstRecord& cardMst) {
  // Before any rare break, the previous stage has the same rarity and one limit break less. A card
  // of rarity 4 at limit break 2 starts at the cap for rarity 4, limit break 1.
  if (cardMst.rareBreakLevel < 1) {
    return GetMaxLevel(cardMst.type, cardMst.limitBreakLevel - 1, cardMst.rarity, cardMst.rareBreakLevel);
  }
  // After a rare break, the previous stage is one rarity and one rare break lower, at the same
  // limit-break level. Rarity 6 with rare break 1 and limit break 4 starts at the cap for rarity
  // 5, rare break 0, limit break 4.
  return GetMaxLevel(cardMst.type, cardMst.limitBreakLevel, cardMst.rarity - 1, cardMst.rareBreakLevel - 1);
}

Shared<CardMergeExpMstRecord> CardMergeExpMstModelRepository::GetByTypeAndRarity(CardType type, int rarity,
                                                                                 const std::string& materialType,
                                                                                 int rareBreakLevel) {
  // The row stores its type as text while the caller passes the enum, so the text is parsed for
  // each row tested. materialType stays text on both sides and must match exactly.
  return First(&Record::rarity, rarity, [&](const Record& row) {
    return ParseEnum<CardType>(row.type) == type && row.materialType == materialType &&
           row.rareBreakLevel == rareBreakLevel;
  });
}

Shared<CardMergePriceMstRecord> CardMergePriceMstModelRepository::GetByTypeAndRarity(const std::string& type,
                                                                                     int rarity, int rareBreakLevel) {
  // The key has no material type, unlike the merge-experience lookup, so the price does not vary
  // with what is merged in.
  return First(&Record::rarity, rarity,
               [&](const Record& row) { return row.type == type && row.rareBreakLevel == rareBreakLevel; });
}

Shared<CardSellMstRecord> CardSellMstModelRepository::GetByRarity(int rarity, const std::string& type,
                                                                  int rareBreakLevel) {
  // This finds the row for a class of cards, while GetByCardMstId finds one for a particular card.
  // Neither falls back to the other, so a caller that needs both must decide the order.
  return First(&Record::rarity, rarity,
               [&](const Record& row) { return row.type == type && row.rareBreakLevel == rareBreakLevel; });
}

Shared<CardSellMstRecord> CardSellMstModelRepository::GetByCardMstId(int cardMstId) {
  return First(&Record::cardMstId, cardMstId);
}

Shared<CardLimitBreakPriceMstRecord> CardLimitBreakPriceMstModelRepository::GetByTypeAndRarity(CardType type,
                                                                                               int rarity,
                                                                                               int limitBreakLevel) {
  return First(&Record::rarity, rarity, [&](const Record& row) {
    return ParseEnum<CardType>(row.type) == type && row.limitBreakLevel == limitBreakLevel;
  });
}

Shared<CardRareBreakPriceMstRecord> CardRareBreakPriceMstModelRepository::GetDataByRarity(int rarity) {
  // Validity is tested during the search, so a row that fails it does not hide a later valid row
  // of the same rarity.
  return First(&Record::rarity, rarity, IsValid<Record>);
}

SharedList<RareBreakCardMaterialMstRecord> RareBreakCardMaterialMstModelRepository::GetDataByCardId(int rarity,
                                                                                                    int attribute,
                                                                                                    int gearType) {
  // No card id takes part: cards that share rarity, attribute and gear type get the same
  // materials.
  return Where(&Record::rarity, rarity,
               [&](const Record& row) { return row.attribute == attribute && row.gearType == gearType; });
}

Shared<RareBreakSkillMstRecord> RareBreakSkillMstModelRepository::GetDataById(int rareBreakSkillMstId,
                                                                              int rareBreakSkillLevel) {
  // The levels of a skill are separate rows under one id, so matching the id alone would return
  // whichever level is stored first.
  return First(&Record::rareBreakSkillMstId, rareBreakSkillMstId,
               [&](const Record& row) { return row.rareBreakSkillLevel == rareBreakSkillLevel; });
}

SharedList<RareBreakSkillEffectMstRecord> RareBreakSkillEffectMstModelRepository::GetBySkillMstIdAndLevel(
    int rareBreakSkillMstId, int rareBreakSkillLevel) {
  // One skill level can have several effects, so all matching rows are returned.
  return Where(&Record::rareBreakSkillMstId, rareBreakSkillMstId,
               [&](const Record& row) { return row.rareBreakSkillLevel == rareBreakSkillLevel; });
}

Shared<RareBreakSkillLevelProbabilityMstRecord>
RareBreakSkillLevelProbabilityMstModelRepository::GetDataBySkillLevelAndRarity(const std::string& type, int skillLevel,
                                                                               int rarity) {
  return First(&Record::skillLevel, skillLevel,
               [&](const Record& row) { return row.type == type && row.rarity == rarity; });
}

Shared<UserLevelMstRecord> UserLevelMstModelRepository::GetByLevel(int level) { return First(&Record::level, level); }

Shared<ExpertLevelMstRecord> ExpertLevelMstModelRepository::GetByRarityAndLevel(int rarity, int level) {
  return First(&Record::level, level, [&](const Record& row) { return row.rarity == rarity; });
}

SharedList<ExpertLevelMstRecord> ExpertLevelMstModelRepository::GetByRarity(int rarity) {
  return Where(&Record::rarity, rarity);
}

// The cap is the highest level stored for this rarity; other rarities do not affect it.
int ExpertLevelMstModelRepository::GetMaxLevel(int rarity) { return Maximum(GetByRarity(rarity), &Record::level); }

LUMO_MASTER_REPOSITORY(CardSellMst);
LUMO_MASTER_REPOSITORY(CardLevelMst);
LUMO_MASTER_REPOSITORY(CardMergeExpMst);
LUMO_MASTER_REPOSITORY(CardLimitBreakPriceMst);
LUMO_MASTER_REPOSITORY(CardMergePriceMst);
LUMO_MASTER_REPOSITORY(ExpertLevelMst);
LUMO_MASTER_REPOSITORY(UserLevelMst);
LUMO_MASTER_REPOSITORY(RareBreakSkillMst);
LUMO_MASTER_REPOSITORY(RareBreakSkillEffectMst);
LUMO_MASTER_REPOSITORY(RareBreakCardMaterialMst);
LUMO_MASTER_REPOSITORY(CardRareBreakPriceMst);
LUMO_MASTER_REPOSITORY(RareBreakSkillLevelProbabilityMst);

}  // namespace Lumo
