// The one entry of the game's server calls. It records a call as unfinished until its answer has been applied, detects
// maintenance on a failed connection, and turns an exception in a hook or success callback into a dialog and a
// restart. Its hooks and callbacks see only the endpoint's own answer (api/transport/usable_answer.h). A call whose
// endpoint changes the player and whose caller gives no connection-failure callback offers リトライ when its answer is
// lost or cannot be used, and sends the same request again, so that what the server did is learnt and done once.
#pragma once

#include "api/callbacks.h"
#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "api/transport/api_message.h"

namespace Lumo {

class AppMsgPackDataApi {
 public:
  // The request must be the endpoint's own record, and the callback must take its response.
  template <class Req, class Res, class Sent>
  static ApiCall Post(const ApiEndpoint<Req, Res, Sent>& endpoint, const std::same_as<Req> auto& request,
                      const std::type_identity_t<OnSuccess<Res>>& onSuccess, const OnError& onError,
                      const OnNetworkError& onNetworkError = {}) {
    ApiMessage message = ApiMessage::Of<Res>(request);
    message.reads = endpoint.reads;
    return post(endpoint.path, std::move(message), withPayload(onSuccess), onError, orRetry(endpoint, onNetworkError));
  }

  // An endpoint without a request record.
  template <class Res, class Sent>
  static ApiCall Post(const ApiEndpoint<NoRequest, Res, Sent>& endpoint,
                      const std::type_identity_t<OnSuccess<Res>>& onSuccess, const OnError& onError,
                      const OnNetworkError& onNetworkError = {}) {
    return post(endpoint.path, ApiMessage::WithoutRequest<Res>(), withPayload(onSuccess), onError,
                orRetry(endpoint, onNetworkError));
  }

 private:
  // The caller's callback, or for a call that changes the player the dialog that sends it again.
  static OnNetworkError orRetry(const EndpointInfo& endpoint, const OnNetworkError& given);

  using CallHandler = Callback<void(const ApiCall&)>;

  template <class Res>
  static CallHandler withPayload(const OnSuccess<Res>& onSuccess) {
    return Unowned([onSuccess](const ApiCall& call) {
      if (!onSuccess) markUnheard(call);
      onSuccess(payloadOf<Res>(call));
    });
  }

  // As VoskAPI::ResponsePayload, which this header does not see.
  template <class Res>
  static Shared<Res> payloadOf(const ApiCall& call) {
    VoskResContainer* container = responseOf(call, TypeOf<VoskResContainerOf<Res>>());
    return container ? static_cast<VoskResContainerOf<Res>&>(*container).payload : nullptr;
  }
  static VoskResContainer* responseOf(const ApiCall& call, const TypeInfo& type);
  // The caller had gone when the answer came: nothing of it was stored but what the endpoint's hooks store.
  static void markUnheard(const ApiCall& call);

  static ApiCall post(const std::string& path, ApiMessage message, const CallHandler& onSuccess, OnError onError,
                      const OnNetworkError& onNetworkError);
};

// The hook, which takes the response or its handle, belongs to no screen: it runs even when the caller has died.
template <class Hook, class Res>
OnSuccess<Res> WithHook(Hook hook, const OnSuccess<Res>& onSuccess) {
  return Unowned([hook, onSuccess](const Shared<Res>& res) {
    if constexpr (std::is_invocable_v<Hook, Res&>) {
      hook(*res);
    } else {
      hook(res);
    }
    onSuccess(res);
  });
}

}  // namespace Lumo
