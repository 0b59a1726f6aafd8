// The limited arena's rules for parties.
#pragma once

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

class PartyLimitedArenaLogic {
 public:
  // Locks the cards of the running arena's decks, and no others.
  static void UpdateLimitedArenaDeckData(int limitedArenaMstId);

  void SetRuleParameter(const Shared<CardDetailParamEntity>&, int /*limitedArenaMstId*/) { Unbuilt(); }
};

}  // namespace Lumo
