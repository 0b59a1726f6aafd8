// Server calls for reviews, sharing, card protection and the music-rights notice.
#pragma once

#include "api/callbacks.h"
#include "api/records/misc_records.h"

namespace Lumo {

class ReviewApi {
 public:
  static constexpr const char* ReviewSendMessageUrl = "/api/review/send_message";

  static ApiCall SendMessage(const std::string& message, const OnSuccess<ReviewSendMessageRes>& onSuccess,
                             const OnError& onError = {});
};

class SnsApi {
 public:
  static constexpr const char* MissionCountUpTwitterUrl = "/api/mission/count_up_twitter_mission";

  static void MissionCountUp(const OnSuccess<MissionCountUpTwitterRes>& onSuccess, const OnError& onError = {});
};

class OptionApi {
 public:
  static constexpr const char* GetCardProtectionConfigUrl = "/api/config/card_protection/index";
  static constexpr const char* SetCardProtectionConfigUrl = "/api/config/card_protection/update";

  static void GetCardProtectionConfig(const OnSuccess<CardProtectionConfigRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
  static void SetCardProtectionConfig(const CardProtectionConfigReq& settingsToSave,
                                      const OnSuccess<CardProtectionConfigRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
};

class TopApi {
 public:
  static constexpr const char* GetJasracDataUrl = "/api/resource/get_jasrac_data";

  static void GetJasracData(const OnSuccess<JasracDataRes>& onSuccess, const OnError& onError = {},
                            const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
