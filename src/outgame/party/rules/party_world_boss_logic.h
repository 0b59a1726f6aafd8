// The attribute advantage against a world boss, and the three stored cards that assist its party.
#pragma once

#include <cstdint>
#include <vector>

#include "data/entity/party/party_data_entity.h"

namespace Lumo {

struct PartyWorldBossLogic {
  static bool GetIsAdvantage(const std::vector<int>& advantageAttributes, int attribute);
  static int GetAdvantageAttributeValue(const std::vector<int>& advantageAttributes, int attribute);
  static bool GetSetAssistCard(const Shared<PartyDataEntity>& page);
  // Whether the cards, by place, differ from the stored ones.
  static bool CheckChangeAssistCard(const std::vector<int64_t>& cardDataId, const Shared<PartyDataEntity>& page);
};

}  // namespace Lumo
