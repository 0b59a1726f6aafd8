/*
 * Answers questions about the rules of one challenge cup, whose id is the object's state. RuleList
 * fetches that cup's rows on each call, and ArenaRule describes them or applies them to a card.
 * The static methods that take an id build a short-lived object for it, so they don't depend on
 * the cup being prepared; ValidatePartyCard does.
 */
#include "outgame/party/rules/party_challenge_cup_logic.h"

#include "base/seq.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/party_data_entity.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/records/challenge_cup.h"
#include "data/player/records/deck_records.h"
#include "outgame/party/popups/party_popup_data.h"
#include "outgame/party/rules/arena_rules.h"
#include "outgame/party/rules/party_challenge_cup_rule_logic.h"

namespace Lumo {

PartyChallengeCupLogic::PartyChallengeCupLogic() {
  // Without a cup the id stays 0.
  if (const auto& cup = QuestPartySingleton::Instance()->challengeCupParameter)
    ChallengeCupMstId = cup->challengeCupMstId;
}

SharedList<ChallengeCupRuleMstRecord> PartyChallengeCupLogic::RuleList() const {
  return ChallengeCupRuleMstRepository::Instance()->GetRuleDataList(ChallengeCupMstId);
}

void PartyChallengeCupLogic::SetRuleViewClassData(CupRuleData& data) const {
  ArenaRule::Describe(ArenaRule::From(RuleList()), data);
}

void PartyChallengeCupLogic::SetRuleParameter(const Shared<CardDetailParamEntity>& card, int challengeCupMstId) {
  ArenaRule::Apply(ArenaRule::From(PartyChallengeCupLogic(challengeCupMstId).RuleList()), *card);
}

int PartyChallengeCupLogic::GetLessCost(int challengeCupMstId) {
  // If there are several such rows, the first decides.
  const auto limit = seq::Find(PartyChallengeCupLogic(challengeCupMstId).RuleList(),
                               [](const auto& row) { return row->ruleType == ArenaRule::kLessCost; });
  return limit ? limit->value : 0;
}

bool PartyChallengeCupLogic::IsSetPartyCard(const SharedList<DeckCardDataRecord>& cards) {
  // Rows with id 0 are empty positions, so a deck of those alone counts as unset.
  return seq::Any(cards, [](const auto& row) { return row->cardDataId > 0; });
}

bool PartyChallengeCupLogic::ValidatePartyCard(const Shared<PartyDataEntity>& page) {
  PartyChallengeCupRuleLogic rules;
  // The cost of 0 has no effect here, because IsTargetCard looks at one card and not at a total.
  rules.SetData(true, 0);
  return seq::Any(page->slotDataList, [&](const auto& slot) {
    return seq::Any(slot->GetCardEntities(),
                    [&](const auto& place) { return rules.IsTargetCard(place->cardDetailEntity); });
  });
}

void PartyChallengeCupLogic::createTestData(SharedList<ChallengeCupRuleMstRecord>& list) {
  // After the type come value, serial, character and attribute, so the third sample raises HP by
  // 20 for character 2.
  const ArenaRule samples[] = {{"UP_HP_RATIO", 20, 1, 0, 0},   {"UP_ATK_RATIO", 30, 1, 0, 0},
                               {"UP_HP_RATIO", 20, 0, 2, 0},   {"UP_ATK_RATIO", 30, 0, 3, 0},
                               {"UP_HP_RATIO", 30, 148, 0, 0}, {"UP_HP_RATIO", 40, 0, 0, 1}};
  // The six samples get the numbers 2 to 7.
  int cup = 2;
  for (const ArenaRule& rule : samples) {
    list.push_back(MakeShared<ChallengeCupRuleMstRecord>(ChallengeCupRuleMstRecord{
        {}, 1, cup++, rule.ruleType, rule.value, rule.serial, rule.characterMstId, rule.attribute}));
  }
}

}  // namespace Lumo
