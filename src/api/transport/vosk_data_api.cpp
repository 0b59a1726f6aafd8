/*
 * Builds a call through the bound factory, whose default handlers it carries, adds the caller's
 * own and starts it. The typed posts in the header end here.
 */
#include "api/transport/vosk_data_api.h"

#include "api/transport/vosk_config.h"
#include "api/url/url_string.h"
#include "core/container.h"

namespace Lumo {

std::string VoskDataAPI::GetURL(std::string_view urlPath) {
  return UrlString::Join(DefaultContainer::Resolve<IVoskConfig>()->GetBaseURL(), urlPath);
}

ApiCall VoskDataAPI::Post(const std::string& url, ApiMessage message, const CallHandler& onSuccess,
                          const CallHandler& onLogicalError, const Callback<>& onCancel) {
  ApiCall call = DefaultContainer::Resolve<IVoskAPIFactory>()->Create(url, std::move(message));
  call->OnSuccess = onSuccess;
  call->OnLogicalError.Add(onLogicalError);
  call->OnCancel.Add(Unowned([onCancel] { onCancel(); }));
  // Started last, so that no outcome can come before its handler is attached.
  call->Start();
  return call;
}

}  // namespace Lumo
