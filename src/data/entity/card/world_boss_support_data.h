// The support bonus of a world-boss party: each chosen support card with the attack it adds. The card rules build it,
// and the support selection and the battle-info popup of the party screens show it.
#pragma once

#include <vector>

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

struct WorldBossSupportCard {
  Shared<CardDetailParamEntity> supportCard;
  double attackValue = 0;
};

struct WorldBossSupportData {
  std::vector<WorldBossSupportCard> supportCard;
  std::vector<int> advantageAttributeList;
};

}  // namespace Lumo
