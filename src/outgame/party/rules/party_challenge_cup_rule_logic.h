// Checks cards against the limits of the current challenge cup.
#pragma once

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

class PartyChallengeCupRuleLogic {
 public:
  void SetData(bool /*useRule*/, int /*cost*/) { Unbuilt(); }
  bool IsTargetCard(const Shared<CardDetailParamEntity>&) const {
    Unbuilt();
    return false;
  }
};

}  // namespace Lumo
