/*
 * Posts a handful of unrelated small requests: a review message, a share count, the card
 * protection settings and the music-rights data. Each method forwards the caller's callbacks
 * unchanged to AppMsgPackDataApi::Post and stores nothing itself. Callers therefore act on the
 * response directly.
 */
#include "api/endpoints/misc_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo {

ApiCall ReviewApi::SendMessage(const std::string& message, const OnSuccess<ReviewSendMessageRes>& onSuccess,
                               const OnError& onError) {
  // The ApiCall from Post is passed back, so the caller has a handle on this request; the other
  // methods here return nothing.
  return AppMsgPackDataApi::Post(Endpoints::ReviewSendMessage, ReviewSendMessageReq{.message = message}, onSuccess,
                                 onError);
}

void SnsApi::MissionCountUp(const OnSuccess<MissionCountUpTwitterRes>& onSuccess, const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::MissionCountUpTwitter, MissionCountUpTwitterReq{}, onSuccess, onError);
}

void OptionApi::GetCardProtectionConfig(const OnSuccess<CardProtectionConfigRes>& onSuccess, const OnError& onError,
                                        const OnNetworkError& onNetworkError) {
  // No request record is passed: reading the settings needs no arguments, and this form of Post
  // takes just the endpoint and the callbacks.
  AppMsgPackDataApi::Post(Endpoints::GetCardProtectionConfig, onSuccess, onError, onNetworkError);
}

void OptionApi::SetCardProtectionConfig(const CardProtectionConfigReq& settingsToSave,
                                        const OnSuccess<CardProtectionConfigRes>& onSuccess, const OnError& onError,
                                        const OnNetworkError& onNetworkError) {
  // The answer has the same type as the one for reading the settings, so one handler can serve
  // both calls.
  AppMsgPackDataApi::Post(Endpoints::SetCardProtectionConfig, settingsToSave, onSuccess, onError, onNetworkError);
}

void TopApi::GetJasracData(const OnSuccess<JasracDataRes>& onSuccess, const OnError& onError,
                           const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(Endpoints::GetJasracData, JasracDataReq{}, onSuccess, onError, onNetworkError);
}

}  // namespace Lumo
