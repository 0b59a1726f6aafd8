/*
 * Serves two present boxes, the regular one and the gacha one, with the same three operations
 * each: list, receive and history. Both boxes use the same request and response types, so the
 * endpoint alone tells the server which box is meant. Nothing is stored here, so after receiving
 * presents the caller must refresh whatever it shows.
 */
#include "api/endpoints/present_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo {

void PresentApi::GetPresentDataList(const OnSuccess<PresentDataRes>& onSuccess, const OnError& onError, int page,
                                    const std::string& sortKey) {
  // The sort key is wrapped in a shared PresentSortOrder because the request holds its order as a
  // nested record. Page and key go out unchecked.
  const PresentDataReq request{.page = page, .order = MakeShared<PresentSortOrder>(PresentSortOrder{sortKey})};
  AppMsgPackDataApi::Post(Endpoints::PresentData, request, onSuccess, onError);
}

void PresentApi::GetPresentReceiveDataList(const OnSuccess<PresentReceiveDataRes>& onSuccess, const OnError& onError,
                                           const std::vector<int64_t>& presentDataId) {
  // The ids are sent in the order given, and an empty list is still posted.
  AppMsgPackDataApi::Post(Endpoints::PresentReceive, PresentReceiveDataReq{.presentDataId = presentDataId}, onSuccess,
                          onError);
}

void PresentApi::GetHistoryDataList(const OnSuccess<PresentHistoryDataRes>& onSuccess, const OnError& onError, int page,
                                    const std::string& sortKey) {
  // History has its own order type, HistorySortOrder, so the present list's order record cannot be
  // reused here.
  const PresentHistoryDataReq request{.page = page, .order = MakeShared<HistorySortOrder>(HistorySortOrder{sortKey})};
  AppMsgPackDataApi::Post(Endpoints::HistoryData, request, onSuccess, onError);
}

void PresentApi::GetGachaPresentDataList(const OnSuccess<PresentDataRes>& onSuccess, const OnError& onError, int page,
                                         const std::string& sortKey) {
  // The same request as GetPresentDataList builds. Keep the two alike if the record gains a field.
  const PresentDataReq request{.page = page, .order = MakeShared<PresentSortOrder>(PresentSortOrder{sortKey})};
  AppMsgPackDataApi::Post(Endpoints::GachaPresentData, request, onSuccess, onError);
}

void PresentApi::GetGachaPresentReceiveDataList(const OnSuccess<PresentReceiveDataRes>& onSuccess,
                                                const OnError& onError, const std::vector<int64_t>& presentDataId) {
  // The ids carry no mark of their box, so ids listed by GetGachaPresentDataList belong here and
  // not in GetPresentReceiveDataList.
  AppMsgPackDataApi::Post(Endpoints::GachaPresentReceive, PresentReceiveDataReq{.presentDataId = presentDataId},
                          onSuccess, onError);
}

void PresentApi::GetGachaHistoryDataList(const OnSuccess<PresentHistoryDataRes>& onSuccess, const OnError& onError,
                                         int page, const std::string& sortKey) {
  // Built like the regular history request; only the endpoint differs.
  const PresentHistoryDataReq request{.page = page, .order = MakeShared<HistorySortOrder>(HistorySortOrder{sortKey})};
  AppMsgPackDataApi::Post(Endpoints::GachaHistoryData, request, onSuccess, onError);
}

}  // namespace Lumo
