// A stage's demands on the party: so many characters of an attribute, of a tribe, or a certain one. Rows of other types
// are not judged here.
#pragma once

#include <string>

#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/party_data_entity.h"
#include "data/master/records/card.h"
#include "data/master/records/quest.h"

namespace Lumo {

class QuestConditionsLogic {
 public:
  using Conditions = SharedList<QuestConditionsMstRecord>;

  explicit QuestConditionsLogic(int questSceneMstId);

  bool AnyConditions() const { return !QuestConditionsList.empty(); }
  // The rows that are not met yet.
  Conditions GetRemainConditions(const Shared<PartyDataEntity>& party) const;
  Conditions GetRemainConditions(const SharedList<CardMstRecord>& cards) const;
  bool CheckPartyIsFulfillConditions(const Shared<PartyDataEntity>& party) const {
    return GetRemainConditions(party).empty();
  }
  // Whether the character fits such a row.
  bool CheckCharacterIsNeed(int cardMstId, const Shared<PartyDataEntity>& party) const;
  bool CheckCharacterIsNeed(const Shared<CardMstRecord>& card, const Shared<PartyDataEntity>& party) const;
  // Each row in turn moves as many fitting candidates as it needs to the front.
  SharedList<CardDetailParamEntity> PickupConditionsCardToFront(SharedList<CardDetailParamEntity> candidates) const;

  // For one of the three judged type names, spelt exactly.
  static bool Fits(const std::string& conditionType, int conditionValue, int attribute, int characterMstId);

  Conditions QuestConditionsList;
};

}  // namespace Lumo
