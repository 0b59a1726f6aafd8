// The challenge cup's rules for parties.
#pragma once

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;
class PartyDataEntity;
struct ChallengeCupRuleMstRecord;
struct CupRuleData;
struct DeckCardDataRecord;

class PartyChallengeCupLogic {
 public:
  // For the cup that the party screens are preparing, if any.
  PartyChallengeCupLogic();
  explicit PartyChallengeCupLogic(int challengeCupMstId) : ChallengeCupMstId(challengeCupMstId) {}

  void SetChallengeCupMstId(int challengeCupMstId) { ChallengeCupMstId = challengeCupMstId; }
  SharedList<ChallengeCupRuleMstRecord> RuleList() const;
  void SetRuleViewClassData(CupRuleData& data) const;
  static void SetRuleParameter(const Shared<CardDetailParamEntity>& card, int challengeCupMstId);
  // 0 without a limit.
  static int GetLessCost(int challengeCupMstId);
  static bool IsSetPartyCard(const SharedList<DeckCardDataRecord>& cards);
  // True when a card of the page breaks a limit.
  static bool ValidatePartyCard(const Shared<PartyDataEntity>& page);
  static void createTestData(SharedList<ChallengeCupRuleMstRecord>& list);

  int ChallengeCupMstId = 0;
};

}  // namespace Lumo
