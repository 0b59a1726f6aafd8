// The challenge cup's rules for parties.
#pragma once

#include "base/date_time.h"
#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;
class PartyDataEntity;
struct CardDataRes;
struct ChallengeCupDeckCardDataRecord;
struct ChallengeCupDeckDataEditRes;
struct ChallengeCupMstRecord;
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

  // These keep the locks on cards entered in a cup. The one by master row adds locks; the others replace them all.
  static void UpdateChallengeCupCardData(const CardDataRes& res);
  static void UpdateChallengeCupCardData(int challengeCupMstId, const ChallengeCupDeckDataEditRes& res);
  static void UpdateChallengeCupCardDataByMst(const Shared<ChallengeCupMstRecord>& cup);
  static void UpdateChallengeCupCardDeckDataList(const SharedList<ChallengeCupDeckCardDataRecord>& cards,
                                                 DateTime closeTime);

  int ChallengeCupMstId = 0;
};

}  // namespace Lumo
