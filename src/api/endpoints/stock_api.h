// Server calls for the reserve box.
#pragma once

#include "api/callbacks.h"
#include "api/records/stock_records.h"

namespace Lumo {

// Static calls with no instance state. Each call declares an answer type of its own, so a handler
// written for one does not fit another.
class StockApi {
 public:
  static constexpr const char* StockCardDataListUrl = Endpoints::StockCardDataList.path;
  static constexpr const char* CardStockExtendUrl = Endpoints::CardStockExtend.path;
  static constexpr const char* CardStockCheckExtendUrl = Endpoints::CardStockCheckExtend.path;
  static constexpr const char* CardToStockUrl = Endpoints::CardToStock.path;
  static constexpr const char* CardFromnStockUrl = Endpoints::CardFromStock.path;

  static void GetStockCardDataList(const OnSuccess<StockCardDataRes>& onSuccess, const OnError& onError = {},
                                   const OnNetworkError& onNetworkError = {});
  static void ExtendMaxCardStock(const OnSuccess<CardStockExtendRes>& onSuccess, const OnError& onError = {},
                                 const OnNetworkError& onNetworkError = {});
  // Shares its parameter shape with ExtendMaxCardStock but not the answer type, so a handler that
  // names its type will not compile with the wrong one.
  static void CheckExtendMaxCardStock(const OnSuccess<CardStockCheckExtendRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
  // The ids are 64-bit, so keep them in int64_t up to this call; a vector of int does not convert.
  // Unlike the three calls above, this one and SaveFromStock take no network error handler.
  static void SaveToStock(const std::vector<int64_t>& cardDataIdList, const OnSuccess<CardToStockRes>& onSuccess,
                          const OnError& onError = {});
  static void SaveFromStock(const std::vector<int64_t>& cardDataIdList, const OnSuccess<CardFromStockRes>& onSuccess,
                            const OnError& onError = {});
};

}  // namespace Lumo
