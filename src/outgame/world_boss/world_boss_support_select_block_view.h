// The block of the world-boss party screen that shows the assisting cards.
#pragma once

#include <vector>

#include "base/error.h"
#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

struct WorldBossSupportSelectBlockView {
  struct SupportCard {
    Shared<CardDetailParamEntity> supportCard;
    double attackValue = 0;
  };

  struct ClassData {
    std::vector<SupportCard> supportCard;
    std::vector<int> advantageAttributeList;
  };

  void SetUI(const ClassData&) { Unbuilt(); }
};

}  // namespace Lumo
