// The large picture of a card.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class CardDetailParamEntity;

class CardIconBaseBigView : public Component {
 public:
  struct ClassData {
    void Init(const Shared<CardDetailParamEntity>& card) { Unbuilt(); }

    bool isCardImageBig = false;
  };
};

}  // namespace Lumo
