// The block of the world-boss party screen that shows the assisting cards.
#pragma once

#include <vector>

#include "base/error.h"
#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

// The block's data stands outside the view so that the card rules below it can hand it over by name.
struct WorldBossSupportCard {
  Shared<CardDetailParamEntity> supportCard;
  double attackValue = 0;
};

struct WorldBossSupportData {
  std::vector<WorldBossSupportCard> supportCard;
  std::vector<int> advantageAttributeList;
};

struct WorldBossSupportSelectBlockView {
  using SupportCard = WorldBossSupportCard;
  using ClassData = WorldBossSupportData;

  void SetUI(const ClassData&) { Unbuilt(); }
};

}  // namespace Lumo
