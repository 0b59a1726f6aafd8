// Server calls for the two present boxes.
#pragma once

#include "api/callbacks.h"
#include "api/records/present_records.h"

namespace Lumo {

// Pairs each regular-box method with a gacha twin of the same signature. Since the signatures
// match, the compiler cannot catch a call to the wrong box.
class PresentApi {
 public:
  // These paths come from the endpoint table, three for each box, so they cannot drift from what
  // the methods post to.
  static constexpr const char* PresentDataUrl = Endpoints::PresentData.path;
  static constexpr const char* PresentReceiveUrl = Endpoints::PresentReceive.path;
  static constexpr const char* HistoryDataUrl = Endpoints::HistoryData.path;
  static constexpr const char* GachaPresentDataUrl = Endpoints::GachaPresentData.path;
  static constexpr const char* GachaPresentReceiveUrl = Endpoints::GachaPresentReceive.path;
  static constexpr const char* GachaHistoryDataUrl = Endpoints::GachaHistoryData.path;

  // Returns one page at a time. The caller tracks the page number, as no paging state is kept
  // between calls.
  static void GetPresentDataList(const OnSuccess<PresentDataRes>& onSuccess, const OnError& onError, int page,
                                 const std::string& sortKey);
  // Takes a list, so receiving one present means passing a one-element vector.
  static void GetPresentReceiveDataList(const OnSuccess<PresentReceiveDataRes>& onSuccess, const OnError& onError,
                                        const std::vector<int64_t>& presentDataId);
  static void GetHistoryDataList(const OnSuccess<PresentHistoryDataRes>& onSuccess, const OnError& onError, int page,
                                 const std::string& sortKey);
  static void GetGachaPresentDataList(const OnSuccess<PresentDataRes>& onSuccess, const OnError& onError, int page,
                                      const std::string& sortKey);
  // Answers with the same type as the regular box, so one result handler can serve both.
  static void GetGachaPresentReceiveDataList(const OnSuccess<PresentReceiveDataRes>& onSuccess, const OnError& onError,
                                             const std::vector<int64_t>& presentDataId);
  static void GetGachaHistoryDataList(const OnSuccess<PresentHistoryDataRes>& onSuccess, const OnError& onError,
                                      int page, const std::string& sortKey);
};

}  // namespace Lumo
