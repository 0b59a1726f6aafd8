// The challenge cup's rules for parties.
#pragma once

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

class PartyChallengeCupLogic {
 public:
  void SetRuleParameter(const Shared<CardDetailParamEntity>&, int /*challengeCupMstId*/) { Unbuilt(); }
};

}  // namespace Lumo
