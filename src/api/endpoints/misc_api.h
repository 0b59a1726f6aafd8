// Server calls for reviews, sharing, card protection and the music-rights notice.
#pragma once

#include "api/callbacks.h"
#include "api/records/misc_records.h"

namespace Lumo {

// Sends the player's review text. The text is forwarded as given, with no check for length or
// emptiness, so any limit has to be applied by the caller.
class ReviewApi {
 public:
  static constexpr const char* ReviewSendMessageUrl = Endpoints::ReviewSendMessage.path;

  // The one method in these classes that returns an ApiCall, for a caller that needs to refer to
  // the request after sending it.
  static ApiCall SendMessage(const std::string& message, const OnSuccess<ReviewSendMessageRes>& onSuccess,
                             const OnError& onError = {});
};

class SnsApi {
 public:
  static constexpr const char* MissionCountUpTwitterUrl = Endpoints::MissionCountUpTwitter.path;

  // Carries no arguments: the request record is sent with its default values.
  static void MissionCountUp(const OnSuccess<MissionCountUpTwitterRes>& onSuccess, const OnError& onError = {});
};

// Reads and writes the card protection settings. Both directions answer with
// CardProtectionConfigRes, and neither call keeps a local copy.
class OptionApi {
 public:
  static constexpr const char* GetCardProtectionConfigUrl = Endpoints::GetCardProtectionConfig.path;
  static constexpr const char* SetCardProtectionConfigUrl = Endpoints::SetCardProtectionConfig.path;

  static void GetCardProtectionConfig(const OnSuccess<CardProtectionConfigRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
  // Takes a whole request record rather than single options, so fill in each setting before the
  // call: fields left alone go out with their defaults.
  static void SetCardProtectionConfig(const CardProtectionConfigReq& settingsToSave,
                                      const OnSuccess<CardProtectionConfigRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
};

class TopApi {
 public:
  static constexpr const char* GetJasracDataUrl = Endpoints::GetJasracData.path;

  static void GetJasracData(const OnSuccess<JasracDataRes>& onSuccess, const OnError& onError = {},
                            const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
