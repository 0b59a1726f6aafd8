// Server calls for reviews, sharing, card protection and the music-rights notice.
#pragma once

#include "api/callbacks.h"
#include "api/records/misc_records.h"

namespace Lumo {

class ReviewApi {
 public:
  static ApiCall SendMessage(const std::string& message, const OnSuccess<ReviewSendMessageRes>& onSuccess,
                             const OnError& onError = {});
};

class SnsApi {
 public:
  static void MissionCountUp(const OnSuccess<MissionCountUpTwitterRes>& onSuccess, const OnError& onError = {});
};

class OptionApi {
 public:
  static void GetCardProtectionConfig(const OnSuccess<CardProtectionConfigRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
  static void SetCardProtectionConfig(const CardProtectionConfigReq& settingsToSave,
                                      const OnSuccess<CardProtectionConfigRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
};

class TopApi {
 public:
  static void GetJasracData(const OnSuccess<JasracDataRes>& onSuccess, const OnError& onError = {},
                            const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
