// The framework's way to post: it makes a call with the application's default handlers and starts it.
// The game's endpoints go through AppMsgPackDataApi, which builds on this.
#pragma once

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

  // The callbacks get the payload: Post<Req, Res>(url, request, ...).
  template <class Req, class Res = VoskEmptyRes>
  static ApiCall Post(const std::string& url, const Req& request, const OnSuccess<std::type_identity_t<Res>>& onSuccess,
                      const OnRefusal<std::type_identity_t<Res>>& onLogicalError = {},
                      const Callback<>& onCancel = {}) {
    return Post(url, ApiMessage::Of<Res>(request),
                Unowned([onSuccess](const ApiCall& call) { onSuccess(call->ResponsePayload<Res>()); }),
                Unowned([onLogicalError](const ApiCall& call) {
                  onLogicalError(call->FirstResError, call->ResponsePayload<Res>());
                }),
                onCancel);
  }
};

using VoskMsgPackDataAPI = VoskDataAPI;

}  // namespace Lumo
