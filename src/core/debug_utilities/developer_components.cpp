/*
 * Sends chat messages as web requests and logs a warning in place of opening the host selector.
 */
#include "core/debug_utilities/developer_components.h"

#include "api/url/url_string.h"
#include "core/debug.h"
#include "core/telmo_coroutine.h"
#include "engine/net/web_request.h"

namespace Lumo {

void HostSelectorManager::OpenSelector() { Debug::LogWarning("HostSelectorManager is currently disabled"); }

void Chatwork::PostAsync(const std::string& message) {
  // Without both values, an error is logged and nothing is sent.
  if (Token.empty() || RoomId.empty()) return Debug::LogError("[chatwork] please set Token and RoomId in MotorEditor");
  // Create builds a query with a leading "?", which substr(1) drops to leave a form body.
  const Shared<WebRequest> request = WebRequest::Post(
      ServiceUrl + Format("/v1/rooms/{0}/messages", RoomId), UrlString::Create("?", {{"body", message}}).substr(1),
      {{"X-ChatWorkToken", Token}, {"Content-Type", "application/x-www-form-urlencoded"}});
  TelmoCoroutine::Process(request, nullptr);
}

LUMO_RECORD_TYPE(HostGroupsRes);

}  // namespace Lumo
