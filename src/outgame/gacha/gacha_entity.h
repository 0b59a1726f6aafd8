// One gacha of the line-up, with the draws that it offers.
#pragma once

#include "api/records/gacha_records.h"
#include "base/error.h"

namespace Lumo {

struct GachaEntity {
  struct GachaAction {
    bool OnSale = false;
  };

  static SharedList<GachaEntity> BuildClassifiedEntitieList(const Shared<GachaIndexRes>&) {
    Unbuilt();
    return {};
  }

  std::string gachaType;
  SharedList<GachaAction> gachaActionList;
};

}  // namespace Lumo
