#include "api/transport/vosk_api.h"

#include "api/crypto/basic_crypto.h"
#include "api/transport/usable_answer.h"
#include "api/transport/vosk_config.h"
#include "base/message_pack.h"
#include "core/container.h"
#include "core/debug.h"
#include "engine/routine/workers.h"
#include "kits/device/journal.h"
#include "platform/playkit/payment.h"

namespace Lumo {
namespace {

ExponentialDelayRetryStrategy ConfiguredRetryStrategy() {
  const auto config = DefaultContainer::Resolve<IVoskConfig>();
  return {config->GetMaxRetryCount(), config->GetMaxRetryDelay()};
}

void WarnOfEncoding(const std::string& url, const std::string& failure) {
  // The post goes out regardless, and the server's refusal takes the usual road.
  EngineLog::Warning(Format("[RequestEncoder] {0}: {1}", url, failure));
}

// Bytes of an answer that is decoded on the main thread.
constexpr size_t kDecodedHereAtMost = 8 * 1024;

// Every call that has been started and is still held by someone, its connection or the error queue among them.
std::vector<std::weak_ptr<VoskAPI>>& BegunCalls() {
  static std::vector<std::weak_ptr<VoskAPI>> calls;
  return calls;
}

void Remember(const ApiCall& call) {
  std::vector<std::weak_ptr<VoskAPI>>& calls = BegunCalls();
  std::erase_if(calls, [](const std::weak_ptr<VoskAPI>& each) { return each.expired(); });
  const bool known =
      std::ranges::any_of(calls, [&](const std::weak_ptr<VoskAPI>& each) { return each.lock() == call.Pointer(); });
  if (!known) calls.push_back(call.Pointer());
}

}  // namespace

VoskAPI::VoskAPI(std::string url, ApiMessage content, HttpHeaders headers, const DefaultApiHandlers& handlers)
    : RetryStrategy(ConfiguredRetryStrategy()),
      Url(std::move(url)),
      RequestHeader(std::move(headers)),
      OnError(handlers.DefaultErrorHandler),
      message(std::move(content)),
      defaults(handlers) {}

void VoskAPI::Start() {
  if (requesting) return;
  if (!RequestStartTime) RequestStartTime = DateTime::Now();
  BaseResponseContainer = nullptr;
  FirstResError = nullptr;
  RefusedInItsAnswer = false;
  HttpErrorStatusCode = 0;
  Active = requesting = true;
  ended = cancelled = unheard = false;
  Remember(shared_from_this());

  std::string body = encode();
  std::shared_future<HttpHeaders> signature = sign(body);
  const auto post = PostConnection::Create(Url, std::move(body), RequestHeader, std::move(signature));
  const auto self = shared_from_this();
  post->SetEventHandlers(Unowned([self](const WebRequest& www) { self->onFinish(www); }),
                         Unowned([self](const TelmoHttpException& failure) { self->onError(failure); }),
                         Unowned([self] { self->onCancel(); }), defaults.DefaultProgressHandler);
  connection = post.Pointer();
  post->Start();
}

bool VoskAPI::Retry(bool force) {
  if (!force) {
    return RetryStrategy.MakeChance(Unowned([self = shared_from_this()] {
      if (self->Active) self->Start();  // not when it was cancelled meanwhile
    }));
  }
  Start();
  return true;
}

VoskResContainer* VoskAPI::ResponseContainer(const TypeInfo& type) const {
  if (&message.responseType != &type) throw std::bad_cast();
  return BaseResponseContainer.Get();
}

void VoskAPI::Cancel() {
  if (const auto current = connection.lock(); current && requesting) {
    current->Cancel();
  } else {
    onCancel();
  }
}

void VoskAPI::CancelEveryCall() {
  // A cancel's handlers may start calls of their own, which are of the next login.
  for (const std::weak_ptr<VoskAPI>& each : std::exchange(BegunCalls(), {})) {
    const std::shared_ptr<VoskAPI> call = each.lock();
    if (!call || call->ended) continue;
    call->unheard = true;
    call->Cancel();
  }
}

std::string VoskAPI::encode() {
  try {
    return BasicCrypto::Encrypt(PayloadKey(),
                                AsText(MessagePack::PackValue(message.requestType, message.request.Get())));
  } catch (const std::exception& exception) {
    WarnOfEncoding(Url, exception.what());
    return {};
  }
}

// Nothing is signed without a device, nor a body that could not be encrypted. A signature costs more than a frame's
// other work, so a worker makes it while the frame goes on.
std::shared_future<HttpHeaders> VoskAPI::sign(const std::string& body) {
  if (body.empty() || !VoskUserInfo::HasUUID()) return {};
  try {
    RequestSigning signing = defaults.DefaultSignHandler(shared_from_this(), body);
    if (!signing) return {};
    return Workers::Later<HttpHeaders>([signing = std::move(signing), url = Url] {
      try {
        return signing();
      } catch (const std::exception& exception) {
        WarnOfEncoding(url, exception.what());
        return HttpHeaders{};
      }
    });
  } catch (const std::exception& exception) {
    WarnOfEncoding(Url, exception.what());
    return {};
  }
}

void VoskAPI::onFinish(const WebRequest& www) {
  requesting = false;
  ResponseHeader = www.ResponseHeaders();
  if (WWWExt::HasErrorStatusCode(www)) HttpErrorStatusCode = WWWExt::ErrorStatusCode(www);
  if (ResponseHeader.contains("X-ACTION-FINISHED")) ActionTime::Update();
  if (ResponseHeader.contains("X-ACTION-TOKEN")) VoskUserInfo::ActionToken = ResponseHeader["X-ACTION-TOKEN"];
  decodeResponse(www.Body());
}

void VoskAPI::onError(const TelmoHttpException& failure) {
  requesting = false;
  // An error status may still bring a container. An answer that broke off is a failed connection, fit to be retried.
  if (failure.StatusCode != 0 && HeaderValue(failure.ResponseHeaders, "CONTENT-TYPE") == kMsgPackContentType) {
    onFinish(*Shared<Connection>(connection.lock())->www);
  } else {
    HasLostAnAnswer = true;
    OnError(shared_from_this(), failure);
  }
}

void VoskAPI::onCancel() {
  if (std::exchange(cancelled, true)) return;
  ended = true;
  requesting = Active = false;
  const ApiCall self = shared_from_this();
  defaults.DefaultCancelHandler(self);
  if (!unheard) OnCancel(self);
}

void VoskAPI::decodeResponse(std::string body) {
  const size_t size = body.size();
  const auto container = message.newResponse();
  const auto error = MakeShared<std::optional<std::string>>();
  const auto unusable = MakeShared<std::optional<std::string>>();
  const auto refused = MakeShared<bool>(false);
  const auto decode = [body = std::move(body), key = PayloadKey(), type = &message.responseType, reads = message.reads,
                       container, error, unusable, refused] {
    try {
      const std::string packed = BasicCrypto::Decrypt(key, body);
      MessagePack::UnpackValue(*type, container.Get(), AsBytes(packed));
      *unusable = WhyUnusable(*type, reads, *container, AsBytes(packed));
      *refused = !*unusable && RefusesInItsAnswer(*type, *container, AsBytes(packed));
    } catch (const std::exception& exception) {
      *error = exception.what();
    }
  };
  const Callback<> decoded = Unowned([self = shared_from_this(), container, error, unusable, refused, size] {
    self->Active = false;
    *error ? self->reportDecodeFailure(**error, size) : self->dispatch(container, *unusable, *refused);
  });
  // A worker's result is handed back at the next frame's start. A small answer costs less to decode than that frame,
  // which each call of a chain would pay again (the title's start is one), so it is decoded here.
  if (size > kDecodedHereAtMost) return Workers::Run(decode, decoded);
  decode();
  decoded();
}

void VoskAPI::dispatch(const Shared<VoskResContainer>& container, const std::optional<std::string>& unusable,
                       bool refused) {
  const ApiCall self = shared_from_this();
  BaseResponseContainer = container;
  RefusedInItsAnswer = refused;
  defaults.DefaultFinishHandler(self);
  if (ended) return;  // a maintenance that the answer announced has ended every call
  if (unusable) return failUnusable(container->status, *unusable);
  if (!container->HasError()) {
    ended = true;
    return OnSuccess(self);
  }

  FirstResError = container->errors.front();
  const Callback<> refuse = Unowned([self] {
    self->ended = true;
    self->OnLogicalError(self);
  });
  if (defaults.DefaultLogicalErrorHandler.Count() == 0) return refuse();
  defaults.DefaultLogicalErrorHandler(self, refuse);
}

// An answer that is not the endpoint's is a server that failed, fit to be retried: the road of a failed connection,
// whose status the maintenance test reads.
void VoskAPI::failUnusable(int status, const std::string& why) {
  TelmoHttpException failure(TelmoHttpException::Reason::ServerError, "the answer cannot be used: " + why, Url);
  failure.HasResponse = true;
  failure.StatusCode = status >= 400 ? status : 0;
  failure.ResponseHeaders = ResponseHeader;
  EngineLog::Warning(Format("[dispatch] {0}: {1}", Url, failure.RawErrorMessage));
  HasLostAnAnswer = true;
  Active = true;  // it waits on its retry or its caller, as after a failed connection
  OnError(shared_from_this(), failure);
}

// The body can hold the session id, so it is never logged or reported. An answer that cannot be read leaves unknown
// what the server did, as a lost one does: the call's own road for a failed connection, which may send it again.
void VoskAPI::reportDecodeFailure(const std::string& error, size_t size) {
  const std::string report = Format("[decodeResponse] {0} ({1} bytes): {2}", Url, size, error);
  Debug::LogError(report);
  device::Journal::Record("crash report: " + report);
  TelmoHttpException failure(TelmoHttpException::Reason::ServerError, "the answer cannot be read: " + error, Url);
  failure.HasResponse = true;
  failure.ResponseHeaders = ResponseHeader;
  HasLostAnAnswer = true;
  Active = true;
  OnError(shared_from_this(), failure);
}

RequestSigning APISigning::Sign(const ApiCall&, const std::string& data) {
  return [sign = Payment::signLater(ToBase64(Sha1(data)))] { return HttpHeaders{{"X-post-signature", sign()}}; };
}

}  // namespace Lumo
