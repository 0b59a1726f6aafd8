// Server calls for the reserve box.
#pragma once

#include "api/callbacks.h"
#include "api/records/stock_records.h"

namespace Lumo {

class StockApi {
 public:
  static constexpr const char* StockCardDataListUrl = "/api/card/card_stock/card_data_list";
  static constexpr const char* CardStockExtendUrl = "/api/card/card_stock/extend";
  static constexpr const char* CardStockCheckExtendUrl = "/api/card/card_stock/check_extend";
  static constexpr const char* CardToStockUrl = "/api/card/card_stock/to_stock";
  static constexpr const char* CardFromnStockUrl = "/api/card/card_stock/from_stock";

  static void GetStockCardDataList(const OnSuccess<StockCardDataRes>& onSuccess, const OnError& onError = {},
                                   const OnNetworkError& onNetworkError = {});
  static void ExtendMaxCardStock(const OnSuccess<CardStockExtendRes>& onSuccess, const OnError& onError = {},
                                 const OnNetworkError& onNetworkError = {});
  static void CheckExtendMaxCardStock(const OnSuccess<CardStockCheckExtendRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
  static void SaveToStock(const std::vector<int64_t>& cardDataIdList, const OnSuccess<CardToStockRes>& onSuccess,
                          const OnError& onError = {});
  static void SaveFromStock(const std::vector<int64_t>& cardDataIdList, const OnSuccess<CardFromStockRes>& onSuccess,
                            const OnError& onError = {});
};

}  // namespace Lumo
