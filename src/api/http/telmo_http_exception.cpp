/*
 * Builds the error from a request, taking over the answer if one is complete, and reads the HTTP
 * status from the engine's error text.
 */
#include "api/http/telmo_http_exception.h"

#include "base/format.h"
#include "base/strings.h"
#include "engine/net/web_request.h"

namespace Lumo {

TelmoHttpException::TelmoHttpException(Reason reason, const std::string& message, std::string url)
    : runtime_error(message), ErrorReason(reason), RawErrorMessage(message), Url(std::move(url)) {}

TelmoHttpException::TelmoHttpException(Reason reason, const std::string& message, const WebRequest& request)
    : TelmoHttpException(reason, message, request.Url()) {
  // A request that timed out is still running, so the response fields keep their defaults and
  // StatusCode stays 0.
  if (!request.IsDone()) return;
  Response = request.Body();
  HasResponse = !Response.empty();
  ResponseHeaders = request.ResponseHeaders();
  if (WWWExt::HasErrorStatusCode(request)) StatusCode = WWWExt::ErrorStatusCode(request);
}

std::string TelmoHttpException::ToString() const { return Format("{0}: {1}({2})", ErrorReason, RawErrorMessage, Url); }

int WWWExt::ErrorStatusCode(const WebRequest& request) {
  const std::string& text = request.Error();
  // "404 Not Found" gives 404; a text that starts with a word gives 0.
  return str::TryParseInt(text.substr(0, text.find_first_of(" :"))).value_or(0);
}

}  // namespace Lumo
