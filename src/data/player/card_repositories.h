// The owned cards and the reserve box. A card is in exactly one of the two.
#pragma once

#include <vector>

#include "data/player/records/card_records.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class CardDataModelRepository : public ModelRepositoryBase<CardDataModelRepository, CardDataRecord> {
 public:
  Shared<CardDataRecord> GetCardDataById(int64_t cardDataId);
  // Each id once, in the order of first appearance.
  std::vector<int> GetCardMstIds();
};

class CardStockDataModelRepository : public ModelRepositoryBase<CardStockDataModelRepository, CardStockDataRecord> {
 public:
  void SetDataFromCardData(const SharedList<CardDataRecord>& records);
};

}  // namespace Lumo
