/*
 * Loads the valid condition rows of one stage and tests cards against them by attribute, character
 * or tribe. The constructor fills one list, which the other members read. Two helpers normalise
 * the type name and feed a card into the shared test, whether it is a master record or a detail
 * entity. The remaining rows come from counting fitting cards, and the check for a needed
 * character builds on that result.
 */
#include "outgame/party/rules/quest_conditions_logic.h"

#include "base/seq.h"
#include "base/strings.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/quest_repositories.h"
#include "outgame/party/rules/party_logic.h"

namespace Lumo {
namespace {

// Fits compares type names exactly, so rows from the master data are lowered here before they
// reach it.
std::string TypeNameOf(const QuestConditionsMstRecord& row) { return str::ToLower(row.conditionType); }

// Rows that fail this test are left out of the remaining ones when cards are counted, so they
// cannot keep a party from counting as complete.
bool IsJudged(const QuestConditionsMstRecord& row) {
  const std::string type = TypeNameOf(row);
  return type == "attribute" || type == "tribe" || type == "character";
}

// Accepts any card type with an attribute and a characterMstId, which lets master records and
// detail entities share one rule.
template <class Card>
bool CardFits(const QuestConditionsMstRecord& row, const Card& card) {
  return QuestConditionsLogic::Fits(TypeNameOf(row), row.conditionValue, static_cast<int>(card.attribute),
                                    static_cast<int>(card.characterMstId));
}

}  // namespace

// Filtering happens once, at construction. Rows whose valid field is not 1 are unknown to every
// later call on this object.
QuestConditionsLogic::QuestConditionsLogic(int questSceneMstId)
    : QuestConditionsList(
          seq::Where(QuestConditionsMstModelRepository::Instance()->GetListByQuestSceneMstId(questSceneMstId),
                     [](const auto& row) { return row->valid == 1; })) {}

bool QuestConditionsLogic::Fits(const std::string& conditionType, int conditionValue, int attribute,
                                int characterMstId) {
  if (conditionType == "attribute") return attribute == conditionValue;
  if (conditionType == "character") return characterMstId == conditionValue;
  // The tribe belongs to the character and not to the card, hence the lookup. An unknown character
  // or an unknown type fits nothing.
  const auto character = CharacterMstModelRepository::Instance()->GetByCharacterMstId(characterMstId);
  return conditionType == "tribe" && character && character->tribe == conditionValue;
}

QuestConditionsLogic::Conditions QuestConditionsLogic::GetRemainConditions(const Shared<PartyDataEntity>& party) const {
  // Without a party nothing is counted and the list is returned whole, including rows of types
  // that are not judged.
  if (!party) return QuestConditionsList;
  SharedList<CardMstRecord> cards;
  for (const auto& slot : PartyLogic::OwnSlots(party)) {
    // A slot without a card has no master record and adds nothing to the count.
    if (const auto& card = slot->gearCardEntity->cardMstRecord) cards.push_back(card);
  }
  return GetRemainConditions(cards);
}

QuestConditionsLogic::Conditions QuestConditionsLogic::GetRemainConditions(
    const SharedList<CardMstRecord>& cards) const {
  return seq::Where(QuestConditionsList, [&](const auto& row) {
    // Cards are counted one by one: a row asking for 2 remains while only one card fits and drops
    // out at the second. A card may count toward several rows.
    return IsJudged(*row) &&
           seq::Count(cards, [&](const auto& card) { return CardFits(*row, *card); }) < row->conditionNum;
  });
}

bool QuestConditionsLogic::CheckCharacterIsNeed(int cardMstId, const Shared<PartyDataEntity>& party) const {
  return CheckCharacterIsNeed(CardMstModelRepository::Instance()->GetByCardId(cardMstId), party);
}

bool QuestConditionsLogic::CheckCharacterIsNeed(const Shared<CardMstRecord>& card,
                                                const Shared<PartyDataEntity>& party) const {
  // Only unmet rows are asked, so a fitting card stops being needed once its row has enough. An
  // unknown card is never needed.
  return card && seq::Any(GetRemainConditions(party), [&](const auto& row) { return CardFits(*row, *card); });
}

SharedList<CardDetailParamEntity> QuestConditionsLogic::PickupConditionsCardToFront(
    SharedList<CardDetailParamEntity> candidates) const {
  // Each row reorders the result of the one before, so the picks of a later row end up ahead of
  // those of an earlier one.
  for (const auto& row : QuestConditionsList) {
    const auto picks =
        seq::Take(seq::Where(candidates, [&](const auto& card) { return CardFits(*row, *card); }), row->conditionNum);
    // Picks get key 0 and the rest key 1. If a row asks for 2 and three cards fit, the third keeps
    // key 1. A row that fits nobody gives every card the same key.
    candidates = seq::SortedBy(candidates, [&](const auto& card) { return seq::Contains(picks, card) ? 0 : 1; });
  }
  return candidates;
}

}  // namespace Lumo
