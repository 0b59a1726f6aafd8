// The parameters of the store screen.
#pragma once

#include <string>

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct ShopTransitionData : BaseInitialData {
  enum class Type { TYPE_STONE, TYPE_NORMAL, TYPE_ARENA, TYPE_EVENT, TYPE_USEFUL, TYPE_SPECIAL, TYPE_EXTENSION };

  Type ShopType = Type::TYPE_STONE;
  int ItemMstId = 0;
  std::string ShopHeaderName;
};

}  // namespace Lumo
