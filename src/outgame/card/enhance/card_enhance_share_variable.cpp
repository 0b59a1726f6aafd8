// The training share state and the rules that preview a training.
#include <cmath>

#include "base/enum_names.h"
#include "base/seq.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "outgame/card/card_share_variables.h"

namespace Lumo {

namespace {

// The attribute value, outside the usual ones, that marks a merge material as fitting any
// attribute; GetMaterialType tests for it.
constexpr int kAllRounder = 99;

// Builds the lookup once for a whole selection, so GetEnhanceParam does not search the table per
// card. If a cardMstId occurs twice, emplace keeps the first row.
std::map<int, Shared<CardAttributeMstRecord>> AttributeRecords() {
  std::map<int, Shared<CardAttributeMstRecord>> records;
  for (const auto& row : CardAttributeMstModelRepository::Instance()->allRecordList())
    records.emplace(row->cardMstId, row);
  return records;
}

Shared<CardAttributeMstRecord> AttributeOf(int cardMstId) {
  return CardAttributeMstModelRepository::Instance()->GetByCardMstId(cardMstId);
}

// A card without an attribute row counts as no parameter material.
bool IsParameterMaterial(const CardEnhanceShareVariable::Card& card) {
  const auto record = AttributeOf(card->cardMstId);
  return record && record->isParameterMaterial == 1;
}

}  // namespace

// Resets one training. The two cards are replaced by new empty objects and not emptied in place,
// so a holder of the old pointer keeps its card. The candidate list and the last category stay;
// ClearAllValue resets those too.
void CardEnhanceShareVariable::ClearValue() {
  BaseCardInfo = MakeShared<CardDetailParamEntity>();
  ResultCardInfo = MakeShared<CardDataRecord>();
  SelectedCardsIndex.clear();
  MissionTitleList.clear();
  SubMissionTitleList.clear();
  AchievementTitleList.clear();
  SkillLevelProbability = 0;
}

void CardEnhanceShareVariable::ClearAllValue() {
  ClearValue();
  SelecteCardList.clear();
  LastActivedEnhanceCategory = EnhanceCategory::Training;
}

// Keyed by cardDataId, the id that the selection lists carry. The cards come from SelecteCardList,
// so an id missing there is not found.
std::map<int64_t, CardEnhanceShareVariable::Card> CardEnhanceShareVariable::GetSelectedCardDataList() {
  std::map<int64_t, Card> cards;
  for (const Card& card : SelecteCardList) cards.emplace(card->cardDataId, card);
  return cards;
}

CardEnhanceShareVariable::Card CardEnhanceShareVariable::GetCardDetailParamEntityByCardDataId(int64_t cardDataId) {
  return seq::Find(SelecteCardList, [&](const Card& card) { return card->cardDataId == cardDataId; });
}

// Chooses the material kind that the experience table is searched with. The merge flag is tested
// first, so a card with both flags is a merge material and adds no parameter bonus.
std::string CardEnhanceShareVariable::GetMaterialType(const Card& material,
                                                      const Shared<CardAttributeMstRecord>& record) {
  if (!record) return "normal";
  if (record->isMergeMaterial == 1) {
    if (material->type == CardType::support) return "support-material";
    return static_cast<int>(material->attribute) == kAllRounder ? "all-rounder" : "attribute";
  }
  return record->isParameterMaterial == 1 ? "parameter" : "normal";
}

// The share added to a material's experience: 0.5 for the base card's attribute, 0.2 for the same
// character, 0.7 for both. Supports get nothing, even when the character matches.
float CardEnhanceShareVariable::GetMergeBonus(const Card& material, Attribute baseAttribute) {
  if (material->type == CardType::support) return 0.0f;
  float bonus = material->attribute == baseAttribute ? 0.5f : 0.0f;
  if (material->characterMstId == BaseCardInfo->characterMstId) bonus += 0.2f;
  return bonus;
}

// Sums what the chosen materials would give the base card. For 101 experience, a matching
// attribute and a factor of 0.25, memory is 25.25 rounded up to 26, and the total is 1.5 * 101 +
// 26 = 177.5, rounded up to 178. upExp is thus already contained in exp and must not be added
// again.
std::map<std::string, int32_t> CardEnhanceShareVariable::GetEnhanceParam(const Ids& cardsIndex,
                                                                         const MusicSkillEffectData& skillEffectData) {
  std::map<std::string, int32_t> sums{{"exp", 0}, {"upExp", 0}, {"bonusHp", 0}, {"bonusAtk", 0}, {"bonusDef", 0}};
  const auto cards = GetSelectedCardDataList();
  const auto records = AttributeRecords();
  for (const int64_t id : cardsIndex) {
    const auto found = cards.find(id);
    if (found == cards.end()) continue;
    const Card& material = found->second;
    const auto record = records.contains(material->cardMstId) ? records.at(material->cardMstId) : nullptr;
    const std::string kind = GetMaterialType(material, record);
    const auto row = seq::Find(CardMergeExpMstModelRepository::Instance()->allRecordList(), [&](const auto& r) {
      return r->type == EnumName(material->type) && r->rarity == material->rarity &&
             r->rareBreakLevel == material->rareBreakLevel && r->materialType == kind;
    });
    // A parameter material raises one value: HP if it has any, else attack, else defence. This
    // stands before the row check, so the bonus counts even if the card has no experience row.
    if (kind == "parameter") {
      if (material->baseHp >= 1) {
        sums["bonusHp"] += material->baseHp;
      } else if (material->baseAttack >= 1) {
        sums["bonusAtk"] += material->baseAttack;
      } else {
        sums["bonusDef"] += std::max(material->baseDefence, 0);
      }
    }
    if (!row) continue;
    const float factor =
        material->type == CardType::gear ? skillEffectData.GetUpGearMergeExp() : skillEffectData.GetUpSupportMergeExp();
    const float exp = static_cast<float>(row->exp);
    const float memory = std::ceil(factor * exp);
    const float total = std::ceil((1.0f + GetMergeBonus(material, BaseCardInfo->attribute)) * exp + memory);
    sums["exp"] += static_cast<int32_t>(total);
    sums["upExp"] += static_cast<int32_t>(memory);
  }
  return sums;
}

// The price follows the base card and the number of ids, not the materials: 300 with four
// materials costs 1200. Without a price row the result is 0.
int32_t CardEnhanceShareVariable::EnhancePrice(const Ids& cardsIndex) {
  const Card& base = BaseCardInfo;
  const auto row = CardMergePriceMstModelRepository::Instance()->GetByTypeAndRarity(EnumName(base->type), base->rarity,
                                                                                    base->rareBreakLevel);
  return (row ? row->mergePrice : 0) * static_cast<int32_t>(cardsIndex.size());
}

// An id that is not among the candidates is passed over here, whereas in
// IsPlusDataOnlyInSelectedCard a single such id makes the answer false.
bool CardEnhanceShareVariable::IsPlusDataInSelectedCard(const Ids& cardsIndex) {
  return seq::Any(cardsIndex, [](int64_t id) {
    const Card card = GetCardDetailParamEntityByCardDataId(id);
    return card && IsParameterMaterial(card);
  });
}

bool CardEnhanceShareVariable::IsPlusDataOnlyInSelectedCard(const Ids& cardDataIdList) {
  return seq::All(cardDataIdList, [](int64_t id) {
    const Card card = GetCardDetailParamEntityByCardDataId(id);
    return card && IsParameterMaterial(card);
  });
}

// An id without a candidate card counts as not locked.
bool CardEnhanceShareVariable::IsLockCard(const Ids& cardsIndex) {
  return seq::Any(cardsIndex, [](int64_t id) {
    const Card card = GetCardDetailParamEntityByCardDataId(id);
    return card && card->lockFlg;
  });
}

}  // namespace Lumo
