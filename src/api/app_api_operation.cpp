/*
 * Hands a routine a shared handle on which it reports how it ended, and gives the same handle to
 * the caller to read.
 */
#include "api/app_api_operation.h"

#include "core/telmo_coroutine.h"

namespace Lumo {

Shared<AppApiOperation> AppApiOperation::Run(const std::function<Routine(Shared<AppApiOperation>)>& routine) {
  auto operation = MakeShared<AppApiOperation>();
  // The completion callback holds the handle as well, so it lives until it is marked done even if
  // the caller drops it.
  TelmoCoroutine::Process(routine(operation), Unowned([operation] { operation->MarkAsDone(); }));
  return operation;
}

void AppApiOperation::MarkAsSucceeded() {
  succeeded = true;
  logicalErrorOccured = networkErrorOccured = cancelled = false;
  networkErrorApi = nullptr;
  networkErrorException = nullptr;
}

void AppApiOperation::MarkAsLogicalErrorOccured() {
  // This clears only `succeeded`: a flag set by an earlier failure stays beside the new one until
  // MarkAsSucceeded resets them.
  MarkAsFailed();
  logicalErrorOccured = true;
}

void AppApiOperation::MarkAsNetworkErrorOccured() {
  MarkAsFailed();
  networkErrorOccured = true;
}

void AppApiOperation::MarkAsNetworkErrorOccured(const ApiCall& api, const TelmoHttpException& exception) {
  MarkAsNetworkErrorOccured();
  networkErrorApi = api;
  networkErrorException = MakeShared<TelmoHttpException>(exception);
}

void AppApiOperation::MarkAsCancelled() {
  MarkAsFailed();
  cancelled = true;
}

}  // namespace Lumo
