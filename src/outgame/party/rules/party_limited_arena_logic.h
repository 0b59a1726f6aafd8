// The limited arena's rules for parties.
#pragma once

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

class PartyLimitedArenaLogic {
 public:
  void SetRuleParameter(const Shared<CardDetailParamEntity>&, int /*limitedArenaMstId*/) { Unbuilt(); }
};

}  // namespace Lumo
