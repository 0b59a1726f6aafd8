// Why an HTTP exchange failed, with whatever had arrived by then.
#pragma once

#include <stdexcept>

#include "base/enum_names.h"
#include "base/http_headers.h"

namespace Lumo {

class WebRequest;

class TelmoHttpException : public std::runtime_error {
 public:
  LUMO_NESTED_ENUM(Reason, Unknown, Offline, Timeout, NetworkError, EncodeError, DecodeError, ClientError, ServerError,
                   CallbackException);

  TelmoHttpException(Reason reason, const std::string& message, std::string url = {});
  TelmoHttpException(Reason reason, const std::string& message, const WebRequest& request);

  std::string Message() const { return what(); }
  std::string ToString() const;

  Reason ErrorReason;
  std::string RawErrorMessage;
  std::string Url;
  bool HasResponse = false;
  int StatusCode = 0;  // 0 unless it is 400 or more
  HttpHeaders ResponseHeaders;
  std::string Response;
};

namespace WWWExt {

// The number that the request's error text starts with, or 0.
int ErrorStatusCode(const WebRequest& request);
inline bool HasErrorStatusCode(const WebRequest& request) { return ErrorStatusCode(request) >= 400; }

}  // namespace WWWExt
}  // namespace Lumo
