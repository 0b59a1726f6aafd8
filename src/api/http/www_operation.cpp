/*
 * Carries a connection through the scheduler. Calls to update first create the request, or wait
 * for the network, and then watch it until it is done or idle too long. The outcome goes to the
 * connection first and to the scheduler's signals after that, where RetryHelper can pick up
 * failures. Listener exceptions are logged and dropped.
 */
#include "api/http/www_operation.h"

#include "api/http/connection_config.h"
#include "api/http/reachability.h"
#include "core/container.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

using Reason = TelmoHttpException::Reason;

constexpr const char* kOfflineMessage = "Network is offline";

// A listener's failure must not change how the exchange ended.
template <class Step>
void Notify(Step step) {
  try {
    step();
  } catch (const std::exception& exception) {
    EngineLog::Warning(std::string("[WwwOperation] ") + exception.what());
  }
}

}  // namespace

void WwwOperation::Reset() {
  BasicOperation::Reset();
  www = nullptr;
  waitUntilNetworkReachable = false;
}

void WwwOperation::update() {
  if (!www) setUpRequest();
  const Shared<WebRequest> request = www;  // a listener may cancel the operation
  if (!request || (!request->IsDone() && !hasTimedOut())) return;

  Notify([&] { connection->OnProgress(*request); });
  // The progress listener above may have cancelled the operation, and an ended one must not be
  // reported twice.
  if (resultStatus) return;
  // A request that is not done can get this far only by timing out.
  if (!request->IsDone() || !request->Error().empty()) return fail(describeFailure());
  resultStatus = OperationResultStatus::Succeeded;
  Notify([&] { connection->finish(*request); });
  ConnectionOperationScheduler::OnWwwFinish.Dispatch(shared_from_this());
}

bool WwwOperation::cancel() {
  waitUntilNetworkReachable = false;
  if (www) www->Abort();
  Notify([&] { connection->cancel(); });
  ConnectionOperationScheduler::OnWwwCancel.Dispatch(shared_from_this());
  return true;
}

void WwwOperation::setUpRequest() {
  if (waitUntilNetworkReachable) {
    // While waiting, update merely checks the deadline; the request itself is made by onReachable.
    if (Time::Real() >= waitNetworkTimeout) fail({Reason::Offline, kOfflineMessage});
  } else if (!Url().starts_with("http") || Reachability::Reachable()) {
    createRequest();
  } else {
    waitForNetwork();
  }
}

void WwwOperation::waitForNetwork() {
  NetworkUnreachableArgs args;
  ConnectionOperationScheduler::OnNetworkUnreachable.Dispatch(args);
  // Nothing is recorded when the scheduler is paused, so the next update after the pause tries the
  // set-up again from the start.
  if (args.WaitingApproach == NetworkWaitingApproach::PauseScheduler)
    return ConnectionOperationScheduler::SetPaused(true);
  waitUntilNetworkReachable = true;
  // Milliseconds become seconds: the default 10'000 allows a wait of 10.
  waitNetworkTimeout = Time::Real() + static_cast<float>(args.WaitTimeoutMilliSeconds) / 1000;
  // Subscribed before the watch starts, so that its signal cannot come too early to be heard.
  ReachabilityNotifier::OnReachable.AddOnce(Method(this, &WwwOperation::onReachable));
  ReachabilityNotifier::ActivateOnce();
}

void WwwOperation::onReachable() {
  // The flag is false after a cancel or reset. Past the deadline nothing is created, and the next
  // update fails the operation as offline.
  if (waitUntilNetworkReachable && Time::Real() < waitNetworkTimeout) createRequest();
}

void WwwOperation::createRequest() {
  waitUntilNetworkReachable = false;
  // The connection shares the request, which lets its handlers and DetachWWW reach it.
  www = connection->www = connection->createWWW();
  startTime = Time::Real();
  progress = 0;
}

bool WwwOperation::hasTimedOut() {
  // Bytes, not the fraction, so that an answer of unannounced length also counts as alive.
  if (www->DownloadedBytes() > progress) {
    progress = www->DownloadedBytes();
    startTime = Time::Real();
    Notify([&] { connection->OnProgress(*www); });
  }
  // The limit is on silence, not total time: with a timeout of 30 and the last new bytes at second
  // 20, it strikes at 50.
  return Time::Real() - startTime >= connection->timeout;
}

// The order matters: an unfinished request has no status yet, and a status proves that a server
// answered, so the network is consulted last. Thus 503 is a ServerError, 404 a ClientError, and no
// status means NetworkError or Offline.
TelmoHttpException WwwOperation::describeFailure() const {
  if (!www->IsDone()) return {Reason::Timeout, "Request timeout", *www};
  const int status = WWWExt::ErrorStatusCode(*www);
  if (status >= 500) return {Reason::ServerError, www->Error(), *www};
  if (status >= 400) return {Reason::ClientError, www->Error(), *www};
  if (Reachability::Reachable()) return {Reason::NetworkError, www->Error(), *www};
  return {Reason::Offline, kOfflineMessage, *www};
}

void WwwOperation::fail(const TelmoHttpException& failure) {
  waitUntilNetworkReachable = false;
  SetError(std::make_exception_ptr(failure));
  // The connection copies headers and error text from the request here, so the abort has to come
  // later.
  Notify([&] { connection->fail(failure); });
  if (www) www->Abort();
  // Sent last because a listener may reset and cancel this operation at once; the connection then
  // raises OnCancel after OnError.
  ConnectionOperationScheduler::OnConnectionError.Dispatch(shared_from_this(), failure);
}

ConnectionOperationScheduler::ConnectionOperationScheduler() {
  maxConcurrent = DefaultContainer::Resolve<IConnectionConfig>()->GetMaxConcurrentConnection();
}

LocalConnectionOperationScheduler::LocalConnectionOperationScheduler() {
  maxConcurrent = DefaultContainer::Resolve<IConnectionConfig>()->GetMaxConcurrentLocalConnection();
}

}  // namespace Lumo
