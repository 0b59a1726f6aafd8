// The framework's way to post: it makes a call with the application's default handlers and starts it.
// The game's endpoints go through AppMsgPackDataApi, which builds on this.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/transport/vosk_api.h"

namespace Lumo {

struct VoskDataAPI {
  using CallHandler = Callback<void(const ApiCall&)>;
  template <class Res>
  using OnRefusal = Callback<void(const Shared<VoskResError>&, const Shared<Res>&)>;

  static std::string GetURL(std::string_view urlPath);

  // The callbacks get the call, which holds the response container.
  static ApiCall Post(const std::string& url, ApiMessage message, const CallHandler& onSuccess,
                      const CallHandler& onLogicalError, const Callback<>& onCancel = {});

  // The records of a declared endpoint, posted to its path on the API's address; the callbacks get the payload.
  template <class Req, class Res, class Sent>
  static ApiCall Post(const ApiEndpoint<Req, Res, Sent>& endpoint, const std::same_as<Req> auto& request,
                      const std::type_identity_t<OnSuccess<Res>>& onSuccess,
                      const std::type_identity_t<OnRefusal<Res>>& onLogicalError = {},
                      const Callback<>& onCancel = {}) {
    return PostTo(GetURL(endpoint.path), endpoint, request, onSuccess, onLogicalError, onCancel);
  }

  // The same, to an address that a setting gives.
  template <class Req, class Res, class Sent>
  static ApiCall PostTo(const std::string& url, const ApiEndpoint<Req, Res, Sent>& endpoint,
                        const std::same_as<Req> auto& request, const std::type_identity_t<OnSuccess<Res>>& onSuccess,
                        const std::type_identity_t<OnRefusal<Res>>& onLogicalError = {},
                        const Callback<>& onCancel = {}) {
    ApiMessage message = ApiMessage::Of<Res>(request);
    message.reads = endpoint.reads;
    return Post(url, std::move(message),
                Unowned([onSuccess](const ApiCall& call) { onSuccess(call->ResponsePayload<Res>()); }),
                Unowned([onLogicalError](const ApiCall& call) {
                  onLogicalError(call->FirstResError, call->ResponsePayload<Res>());
                }),
                onCancel);
  }
};

using VoskMsgPackDataAPI = VoskDataAPI;

}  // namespace Lumo
