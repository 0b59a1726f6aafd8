// Server calls for the development-support endpoints.
#pragma once

#include "api/callbacks.h"
#include "api/records/support_records.h"

namespace Lumo::Support {

// Shares its name with Lumo::TutorialApi but is a separate class. Inside Lumo::Support the plain
// name finds this one, so code there must write Lumo::TutorialApi to reach the other.
class TutorialApi {
 public:
  static constexpr const char* debugChangeStatusUrl = Endpoints::TutorialDebugChangeStatus.path;

  // The five int values sit side by side, so two swapped arguments still compile; keep to this
  // order when calling.
  static void DebugChangeStatus(const OnSuccess<SupportUserTutorialDataRes>& onSuccess, const OnError& onError,
                                int questClear1_3, int questClear1_10, int questClear1_20, int questClear3_20,
                                int gearCardLimitBreak, const OnNetworkError& onNetworkError = {});
};

// None of these calls takes a network error handler, and onError has no default because required
// parameters follow it.
class PresentApi {
 public:
  // Path of the card endpoint alone; items, money and friend points are posted to endpoints of
  // their own.
  static constexpr const char* PresentDataSupportUrl = Endpoints::PresentSupportCard.path;

  static void GetPresentSupportCardDataList(const OnSuccess<PresentSupportDataRes>& onSuccess, const OnError& onError,
                                            int cardId, int presentNum, int presentRepeat);
  static void GetPresentSupportItemDataList(const OnSuccess<PresentSupportDataRes>& onSuccess, const OnError& onError,
                                            int itemId, int presentNum, int presentRepeat);
  static void GetPresentSupportMoneyDataList(const OnSuccess<PresentSupportDataRes>& onSuccess, const OnError& onError,
                                             int money, int presentNum, int presentRepeat);
  static void GetPresentSupportFriendPtDataList(const OnSuccess<PresentSupportDataRes>& onSuccess,
                                                const OnError& onError, int friendPt, int presentNum,
                                                int presentRepeat);
};

}  // namespace Lumo::Support
