// One API call, from its request to its last callback. It packs, encrypts and signs the request, decodes the answer on
// a worker and can be started again with the same container. While it is under way it keeps itself alive.
#pragma once

#include <functional>

#include "api/callbacks.h"
#include "api/http/connection.h"
#include "api/transport/api_message.h"
#include "api/transport/retry_strategy.h"

namespace Lumo {

// The work that signs a request's body: asked for on the main thread, it runs on a worker and gives the headers to add.
// The request leaves once they are there.
using RequestSigning = std::function<HttpHeaders()>;

// The application's handlers, which the factory copies into every call.
struct DefaultApiHandlers {
  Callback<void(const ApiCall&)> DefaultFinishHandler;  // first, for every decoded response
  // With a listener here, OnLogicalError runs only through the action that the listener is given.
  Event<const ApiCall&, const Callback<>&> DefaultLogicalErrorHandler;
  OnNetworkError DefaultErrorHandler;
  Callback<void(const ApiCall&)> DefaultCancelHandler;
  Connection::RequestHandler DefaultProgressHandler;
  Callback<RequestSigning(const ApiCall&, const std::string& body)> DefaultSignHandler;
};

class VoskAPI : public std::enable_shared_from_this<VoskAPI> {
 public:
  VoskAPI(std::string url, ApiMessage content, HttpHeaders headers, const DefaultApiHandlers& handlers);

  // Does nothing while a request is on the wire.
  void Start();
  // Without `force` the retry strategy decides.
  bool Retry(bool force);
  void Cancel();
  // Ends as cancelled every call that has begun and not ended: those on their way, and those that wait on a retry, a
  // poll or their caller after a failure. A maintenance and a restart end the calls of the login that they close, so
  // that none is sent again with it. Their callers' cancel handlers do not run: the screens that wait on them are
  // being left, and would otherwise go on over the screen that takes over.
  static void CancelEveryCall();
  void MakeActive() { Active = true; }
  bool IsDone() const { return !requesting && !Active; }

  template <class Req>
  bool Sends() const {
    return message.payloadType == typeid(Req);
  }
  const Shared<VoskReqContainer>& BaseRequestContainer() const { return message.request; }
  // Null until a response has been decoded. Throws unless Res is the call's response record.
  template <class Res>
  Shared<Res> ResponsePayload() const {
    VoskResContainer* container = ResponseContainer(TypeOf<VoskResContainerOf<Res>>());
    return container ? static_cast<VoskResContainerOf<Res>&>(*container).payload : nullptr;
  }
  // The same for a container of that type: null until decoded, and throws for another type.
  VoskResContainer* ResponseContainer(const TypeInfo& type) const;

  ExponentialDelayRetryStrategy RetryStrategy;
  const std::string Url;
  HttpHeaders RequestHeader;
  std::optional<DateTime> RequestStartTime;  // of the first send
  HttpHeaders ResponseHeader;
  int HttpErrorStatusCode = 0;
  Shared<VoskResContainer> BaseResponseContainer;
  Shared<VoskResError> FirstResError;
  bool Active = false;
  bool EnableErrorUI = true;
  // An answer of this call broke off or could not be used, so what the server did stays unknown until an answer of
  // the container sent again says it: a refusal then may be of the same container, made before.
  bool HasLostAnAnswer = false;
  // The last answer was the endpoint's own refusal, a success whose `isSuccess` is false.
  bool RefusedInItsAnswer = false;
  // The caller that was to store the answer had gone when it came, so nothing of it was kept but what a hook stored.
  bool AnswerUnheard = false;

  Callback<void(const ApiCall&)> OnSuccess;
  Event<const ApiCall&> OnLogicalError;
  Event<const ApiCall&> OnCancel;
  OnNetworkError OnError;  // for a failed connection, and an answer that cannot be read or used

 private:
  std::string encode();
  std::shared_future<HttpHeaders> sign(const std::string& body);
  void onFinish(const WebRequest& www);
  void onError(const TelmoHttpException& failure);
  void onCancel();
  void decodeResponse(std::string body);
  void dispatch(const Shared<VoskResContainer>& container, const std::optional<std::string>& unusable, bool refused);
  void failUnusable(int status, const std::string& why);
  void reportDecodeFailure(const std::string& error, size_t size);

  ApiMessage message;
  DefaultApiHandlers defaults;
  std::weak_ptr<Connection> connection;  // its listeners own this call
  bool requesting = false;
  bool ended = false;      // its answer reached its caller, or it was cancelled
  bool cancelled = false;  // once a send, however often it is called off
  bool unheard = false;    // its cancel is not told to its caller
};

using IVoskAPI = VoskAPI;

class VoskMsgPackAPIFactory : public DefaultApiHandlers {
 public:
  virtual ~VoskMsgPackAPIFactory() = default;

  ApiCall Create(const std::string& url, ApiMessage message) const {
    return MakeShared<VoskAPI>(url, std::move(message), createRequestHeader(url), *this);
  }

  HttpHeaders RequestHeader = {{"Content-Type", kMsgPackContentType}};

 protected:
  virtual HttpHeaders createRequestHeader(const std::string& url) const { return RequestHeader; }
};

using IVoskAPIFactory = VoskMsgPackAPIFactory;

struct APISigning {
  // Has the game library sign the digest of the encrypted body.
  static RequestSigning Sign(const ApiCall& api, const std::string& data);
};

}  // namespace Lumo
