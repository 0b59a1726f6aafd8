// Server calls for the two present boxes.
#pragma once

#include "api/callbacks.h"
#include "api/records/present_records.h"

namespace Lumo {

class PresentApi {
 public:
  static constexpr const char* PresentDataUrl = "/api/present/present_list";
  static constexpr const char* PresentReceiveUrl = "/api/present/receive";
  static constexpr const char* HistoryDataUrl = "/api/present/received_history";
  static constexpr const char* GachaPresentDataUrl = "/api/present_gacha/present_list";
  static constexpr const char* GachaPresentReceiveUrl = "/api/present_gacha/receive";
  static constexpr const char* GachaHistoryDataUrl = "/api/present_gacha/received_history";

  static void GetPresentDataList(const OnSuccess<PresentDataRes>& onSuccess, const OnError& onError, int page,
                                 const std::string& sortKey);
  static void GetPresentReceiveDataList(const OnSuccess<PresentReceiveDataRes>& onSuccess, const OnError& onError,
                                        const std::vector<int64_t>& presentDataId);
  static void GetHistoryDataList(const OnSuccess<PresentHistoryDataRes>& onSuccess, const OnError& onError, int page,
                                 const std::string& sortKey);
  static void GetGachaPresentDataList(const OnSuccess<PresentDataRes>& onSuccess, const OnError& onError, int page,
                                      const std::string& sortKey);
  static void GetGachaPresentReceiveDataList(const OnSuccess<PresentReceiveDataRes>& onSuccess, const OnError& onError,
                                             const std::vector<int64_t>& presentDataId);
  static void GetGachaHistoryDataList(const OnSuccess<PresentHistoryDataRes>& onSuccess, const OnError& onError,
                                      int page, const std::string& sortKey);
};

}  // namespace Lumo
