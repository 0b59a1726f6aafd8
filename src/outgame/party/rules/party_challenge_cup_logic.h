// The challenge cup's rules for parties.
#pragma once

#include "base/date_time.h"
#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;
struct CardDataRes;
struct ChallengeCupDeckCardDataRecord;
struct ChallengeCupDeckDataEditRes;
struct ChallengeCupMstRecord;

class PartyChallengeCupLogic {
 public:
  // These keep the locks on cards entered in a cup. The one by master row adds locks; the others replace them all.
  static void UpdateChallengeCupCardData(const CardDataRes& res);
  static void UpdateChallengeCupCardData(int challengeCupMstId, const ChallengeCupDeckDataEditRes& res);
  static void UpdateChallengeCupCardDataByMst(const Shared<ChallengeCupMstRecord>& cup);
  static void UpdateChallengeCupCardDeckDataList(const SharedList<ChallengeCupDeckCardDataRecord>& cards,
                                                 DateTime closeTime);

  void SetRuleParameter(const Shared<CardDetailParamEntity>&, int /*challengeCupMstId*/) { Unbuilt(); }
};

}  // namespace Lumo
