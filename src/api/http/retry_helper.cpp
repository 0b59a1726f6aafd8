/*
 * Decides what becomes of an operation that the scheduler reports as failed. After a default
 * choice by reason, OnFilterConnection listeners may overrule it; the operation is then either set
 * aside or abandoned. Resuming puts the waiting operations back in the queue.
 */
#include "api/http/retry_helper.h"

#include "base/format.h"

namespace Lumo {
namespace {

bool IsWorthRetrying(const TelmoHttpException& failure) {
  using enum TelmoHttpException::Reason;
  switch (failure.ErrorReason) {
    case DecodeError:
    case ClientError:
    case ServerError:
      // A 503 is worth another try, a 404 is not. A decode error without a status carries 0 and so
      // also passes.
      return failure.StatusCode != 404;
    case Offline:
    case Timeout:
    case NetworkError:
      return true;
    default:
      return false;
  }
}

void Abandon(WwwOperation& operation) {
  // Reset drops the failed request first, leaving the cancel nothing to abort; it just reports
  // through the connection.
  operation.Reset();
  operation.Cancel();
}

}  // namespace

std::string RetryHelper::AbandonConnectionArg::ToString() const {
  return Format("[abandon] reason = {0}\n{1}", Reason, ConnectionOperation->Url());
}

void RetryHelper::Install() {
  ConnectionOperationScheduler::OnConnectionError.AddListener(&onConnectionError);
  ConnectionOperationScheduler::OnNetworkUnreachable.AddListener(&onNetworkUnreachable);
}

void RetryHelper::Uninstall() {
  ConnectionOperationScheduler::OnConnectionError.RemoveListener(&onConnectionError);
  ConnectionOperationScheduler::OnNetworkUnreachable.RemoveListener(&onNetworkUnreachable);
  CancelSuspendedConnections();
}

void RetryHelper::ResumeSuspendedConnections() {
  // The list is emptied before the loop, so an operation that fails again joins a new list and not
  // the one being walked.
  for (const auto& operation : std::exchange(suspendedConnections, {})) {
    operation->Reset();
    ConnectionOperationScheduler::Enqueue(operation);
  }
}

void RetryHelper::CancelSuspendedConnections() {
  for (const auto& operation : std::exchange(suspendedConnections, {})) Abandon(*operation);
}

void RetryHelper::onConnectionError(const Shared<WwwOperation>& operation, const TelmoHttpException& failure) {
  if (!operation || std::ranges::count(suspendedConnections, operation) > 0) return;
  FilterConnectionArg filter{failure.ErrorReason, operation, IsWorthRetrying(failure)};
  OnFilterConnection.Dispatch(filter);
  if (!filter.NeedsSuspend) {
    OnAbandonConnection.Dispatch({failure.ErrorReason, operation});
    return Abandon(*operation);
  }
  suspendedConnections.push_back(operation);
  // Signalled only as the list goes from empty to one entry, so ten failures in a row notify once.
  if (suspendedConnections.size() == 1) OnFirstError.Dispatch(failure.ErrorReason, failure.RawErrorMessage);
}

}  // namespace Lumo
