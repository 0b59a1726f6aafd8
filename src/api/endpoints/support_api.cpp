/*
 * Builds request records for the development-support endpoints and posts them through
 * AppMsgPackDataApi. The tutorial call copies its numbers straight into one record, while the four
 * present calls wrap one item in a list through Repeated and differ in item type and endpoint. No
 * answer is stored here, so a caller that needs the result must take it in onSuccess.
 */
#include "api/endpoints/support_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo::Support {
namespace {

// Builds the item once and fills the list with that one pointer, so the entries share a single
// object and a change through one would show in the others.
template <class Item>
SharedList<Item> Repeated(const Item& item, int count) {
  // A negative count is raised to 0 before the cast, because -1 as size_t would ask for a huge
  // list. So 3 gives three entries, and 0 or -1 an empty list.
  return SharedList<Item>(static_cast<size_t>(std::max(count, 0)), MakeShared<Item>(item));
}

}  // namespace

void TutorialApi::DebugChangeStatus(const OnSuccess<SupportUserTutorialDataRes>& onSuccess, const OnError& onError,
                                    int questClear1_3, int questClear1_10, int questClear1_20, int questClear3_20,
                                    int gearCardLimitBreak, const OnNetworkError& onNetworkError) {
  // Designated initializers must follow the field order of the record; naming the fields keeps the
  // five int arguments from being mixed up.
  const SupportUserTutorialFinishDataReq request{.questClear1_3 = questClear1_3,
                                                 .questClear1_10 = questClear1_10,
                                                 .questClear1_20 = questClear1_20,
                                                 .questClear3_20 = questClear3_20,
                                                 .gearCardLimitBreak = gearCardLimitBreak};
  AppMsgPackDataApi::Post(Endpoints::TutorialDebugChangeStatus, request, onSuccess, onError, onNetworkError);
}

void PresentApi::GetPresentSupportCardDataList(const OnSuccess<PresentSupportDataRes>& onSuccess,
                                               const OnError& onError, int cardId, int presentNum, int presentRepeat) {
  const PresentSupportCardDataReq request{.presentList =
                                              Repeated(PresentSupportCardDataItem{cardId, presentNum}, presentRepeat)};
  AppMsgPackDataApi::Post(Endpoints::PresentSupportCard, request, onSuccess, onError);
}

void PresentApi::GetPresentSupportItemDataList(const OnSuccess<PresentSupportDataRes>& onSuccess,
                                               const OnError& onError, int itemId, int presentNum, int presentRepeat) {
  const PresentSupportItemDataReq request{.presentList =
                                              Repeated(PresentSupportItemDataItem{itemId, presentNum}, presentRepeat)};
  AppMsgPackDataApi::Post(Endpoints::PresentSupportItem, request, onSuccess, onError);
}

void PresentApi::GetPresentSupportMoneyDataList(const OnSuccess<PresentSupportDataRes>& onSuccess,
                                                const OnError& onError, int money, int presentNum, int presentRepeat) {
  // The money amount and presentNum stay separate fields and nothing is multiplied: money 100,
  // presentNum 2 and presentRepeat 3 send three entries of (100, 2) in one request.
  const PresentSupportMoneyDataReq request{.presentList =
                                               Repeated(PresentSupportMoneyDataItem{money, presentNum}, presentRepeat)};
  AppMsgPackDataApi::Post(Endpoints::PresentSupportMoney, request, onSuccess, onError);
}

void PresentApi::GetPresentSupportFriendPtDataList(const OnSuccess<PresentSupportDataRes>& onSuccess,
                                                   const OnError& onError, int friendPt, int presentNum,
                                                   int presentRepeat) {
  const PresentSupportFriendPtDataReq request{
      .presentList = Repeated(PresentSupportFriendPtDataItem{friendPt, presentNum}, presentRepeat)};
  AppMsgPackDataApi::Post(Endpoints::PresentSupportFriendPt, request, onSuccess, onError);
}

}  // namespace Lumo::Support
