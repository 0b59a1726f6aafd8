// Whether a card can be awakened, limit-broken or rarity-upped right now. The growth hub's tab badges and the base-card
// list's growth mark light from these. They read the repositories directly and keep no state.
#pragma once

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

struct EnhanceablityLogic {
  static bool CheckCanBeAwakened(const Shared<CardDetailParamEntity>& entity);
  static bool CheckCanBeLimitBreaked(const Shared<CardDetailParamEntity>& entity);
  static bool CheckCanBeRarityUpped(const Shared<CardDetailParamEntity>& entity);
};

}  // namespace Lumo
