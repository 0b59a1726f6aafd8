// The limited arena's rules for parties.
#pragma once

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;
struct LimitedArenaBattleDataRecord;
struct LimitedArenaRuleData;
struct LimitedArenaTopRes;

struct PartyLimitedArenaLogic {
  // Only the running arena's rules are stored, so the id is not needed.
  static void SetRuleParameter(const Shared<CardDetailParamEntity>& card, int limitedArenaMstId = 0);
  static void SetRuleViewClassData(LimitedArenaRuleData& data);
  static void SetPointCondition(const Shared<LimitedArenaTopRes>& res, LimitedArenaRuleData& data);
  // Whether the day's time for editing the defence party is over.
  static bool IsAfterNoon();
  static bool IsWinByDefault(const SharedList<LimitedArenaBattleDataRecord>& battles, int deckIndex);
};

}  // namespace Lumo
