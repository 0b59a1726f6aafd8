/*
 * Runs the life of a single HTTP exchange as its caller sees it. Start wraps the connection in a
 * WwwOperation and queues it; the operation calls createWWW for the engine request and reports
 * back through finish, fail or cancel. Those three record the outcome, schedule the close and then
 * raise the matching event. Connections must be owned by a shared pointer, because the methods
 * hand out shared_from_this.
 */
#include "api/http/connection.h"

#include "api/http/connection_config.h"
#include "api/http/www_operation.h"
#include "base/format.h"
#include "core/container.h"
#include "core/telmo_coroutine.h"
#include "kits/device/device.h"

namespace Lumo {

// The timeout is read from the container once, here, so IConnectionConfig must be bound before a
// connection is made. ConnectionDefaultConfig gives 30 seconds.
Connection::Connection(std::string url, HttpHeaders headers)
    : timeout(DefaultContainer::Resolve<IConnectionConfig>()->GetRequestTimeout()),
      Url(std::move(url)),
      Headers(std::move(headers)) {}

// Handlers are added to the events, not swapped in, so a second call leaves the earlier ones in
// place.
Shared<Connection> Connection::SetEventHandlers(const RequestHandler& onFinish, const FailureHandler& onError,
                                                const Callback<>& onCancel, const RequestHandler& onProgress) {
  OnFinish.Add(onFinish);
  OnError.Add(onError);
  OnCancel.Add(onCancel);
  OnProgress.Add(onProgress);
  return shared_from_this();
}

Shared<Connection> Connection::AddHeader(const std::string& field, std::string value) {
  Headers[field] = std::move(value);
  return shared_from_this();
}

Shared<Connection> Connection::Start() {
  if (!operation.expired()) return shared_from_this();
  // A restart must clear the old outcome, or IsDone would stay true and the close still pending
  // from the last run would end the new one.
  detached = Succeeded = Cancelled = false;
  LastError = nullptr;
  const auto started = MakeShared<WwwOperation>(shared_from_this());
  // Only a weak reference is kept: the operation owns this connection, and a strong one back would
  // be a cycle that keeps both alive.
  operation = started.Pointer();
  ConnectionOperationScheduler::Enqueue(started);
  return shared_from_this();
}

void Connection::Cancel() {
  if (const auto running = operation.lock()) {
    running->Cancel();
  } else {
    // With no live operation the outcome is recorded directly, so OnCancel is raised even for a
    // connection that was never started.
    cancel();
  }
}

void Connection::Close() {
  if (const auto running = std::exchange(operation, {}).lock(); running && !Cancelled) running->Cancel();
  if (!detached) www = nullptr;
}

void Connection::Reset() {
  // Close comes first because cancelling a running operation sets Cancelled, which the next line
  // then clears.
  Close();
  Succeeded = Cancelled = false;
  LastError = nullptr;
}

// The exchange yields the old flag: false on the first call, which gives www, and true afterwards,
// which gives null. Start clears the flag again.
Shared<WebRequest> Connection::DetachWWW() { return std::exchange(detached, true) ? nullptr : www; }

std::string Connection::ToString() const { return Format("{0} {1}", TypeName(typeid(*this)), Url); }

void Connection::finish(const WebRequest& request) {
  Succeeded = true;
  responseHeaders = request.DownloadedBytes() > 0 ? request.ResponseHeaders() : HttpHeaders();
  // Scheduled before the event, so a handler that throws cannot prevent the close, and handlers
  // can still use the request during this frame.
  closeOnNextFrame();
  OnFinish(request);
}

void Connection::fail(const TelmoHttpException& failure) {
  // After a timeout the request is not done, so there are no final headers or error text to copy.
  if (www && www->IsDone()) {
    responseHeaders = www->ResponseHeaders();
    responseError = www->Error();
  }
  LastError = MakeShared<TelmoHttpException>(failure);
  ErrorStatusCode = failure.StatusCode;
  closeOnNextFrame();
  OnError(failure);
}

void Connection::cancel() {
  Cancelled = true;
  closeOnNextFrame();
  OnCancel();
}

void Connection::closeOnNextFrame() {
  // The captured pointer keeps the connection alive until the next frame, even if the caller has
  // dropped its handle.
  TelmoCoroutine::OnNextFrame(Unowned([self = shared_from_this()] {
    if (self->IsDone()) self->Close();  // not when it has been started again
  }));
}

Shared<Connection> GetConnection::Create(std::string url, HttpHeaders headers) {
  return MakeShared<GetConnection>(std::move(url), std::move(headers));
}

Shared<WebRequest> GetConnection::createWWW() {
  Headers["User-Agent"] = UserAgent::Text();
  return WebRequest::Get(Url, Headers);
}

PostConnection::PostConnection(std::string url, std::string body, HttpHeaders headers,
                               std::shared_future<HttpHeaders> laterHeaders)
    : Connection(std::move(url), std::move(headers)),
      postData(std::move(body)),
      laterHeaders(std::move(laterHeaders)) {}

Shared<Connection> PostConnection::Create(std::string url, std::string postData, HttpHeaders headers,
                                          std::shared_future<HttpHeaders> laterHeaders) {
  return MakeShared<PostConnection>(std::move(url), std::move(postData), std::move(headers), std::move(laterHeaders));
}

Shared<WebRequest> PostConnection::createWWW() {
  Headers["User-Agent"] = UserAgent::Text();
  return WebRequest::Post(Url, postData.empty() ? std::string(1, '\0') : postData, Headers, laterHeaders);
}

void ConnectionTask::Cancel() {
  for (const auto& connection : connections) connection->Cancel();
}

bool ConnectionTask::IsWorking() const {
  // A failed connection has neither flag set, so the group goes on working until that one is
  // resumed to success or cancelled. An empty group is done at once.
  return std::ranges::any_of(connections, [](const auto& each) { return !each->Succeeded && !each->Cancelled; });
}

std::string UserAgent::Text() {
  return Format("MotorRequest {0} {1} ({2} {3})", productName, bundleVersion, device::Model(),
                device::OperatingSystem());
}

}  // namespace Lumo
