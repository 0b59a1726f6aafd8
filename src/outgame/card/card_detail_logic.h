// Works out what the card detail popup shows for a card.
#pragma once

#include "base/shared.h"
#include "core/telmo_singleton.h"

namespace Lumo {

class CardDetailParamEntity;
struct CardDetailData;

enum class CardDetailRoute { RouteA, RouteB, RouteC, RouteD, RouteE, RouteF, RouteG };

class CardDetailLogic : public TelmoSingleton<CardDetailLogic> {
 public:
  Shared<CardDetailData> GetCardDetailData(const Shared<CardDetailParamEntity>& card, CardDetailRoute route) {
    Unbuilt();
    return nullptr;
  }
};

}  // namespace Lumo
