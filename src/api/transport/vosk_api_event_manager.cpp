/*
 * Sorts failed calls by what can still be done with them, and holds in one queue those that need a
 * decision from outside. Failed connections come in through ErrorHandler and error codes through
 * LogicalErrorHandler, which polls, retries or passes the call on. Both can end in the queue,
 * which Retry or Abandon empties as a whole.
 */
#include "api/transport/vosk_api_event_manager.h"

#include "api/transport/vosk_api.h"
#include "api/transport/vosk_config.h"
#include "core/container.h"

namespace Lumo {

VoskAPIErrorCategory ToVoskErrorCategory(int code) {
  using enum VoskAPIErrorCategory;
  // Each bound belongs to the range above it: 20999 still polls, while 21000 is retried.
  if (code < 10000) return FreeRange;
  if (code < 20000) return LogicalError;
  if (code < 21000) return Polling;
  if (code < 40000) return RecoverableError;
  return code < 50000 ? ClientError : ServerError;
}

VoskAPIErrorQueue* VoskAPIErrorQueue::Instance() {
  static VoskAPIErrorQueue queue;
  return &queue;
}

void VoskAPIErrorQueue::Add(const ApiCall& api) {
  // A call that fails again while it is queued keeps its one place, so Retry sends it once.
  if (std::ranges::count(list, api) > 0) return;
  api->MakeActive();
  list.push_back(api);
}

void VoskAPIErrorQueue::Remove(const ApiCall& api) { std::erase(list, api); }

void VoskAPIErrorQueue::Retry() {
  // The calls are moved out first, because a retry or a cancel may change the list while this loop
  // walks it.
  for (const ApiCall& api : std::exchange(list, {})) api->Retry(true);
}

void VoskAPIErrorQueue::Abandon() {
  for (const ApiCall& api : std::exchange(list, {})) api->Cancel();
}

void VoskAPIEventManager::ErrorHandler(const ApiCall& api, const TelmoHttpException& exception) const {
  using enum TelmoHttpException::Reason;
  const auto reason = exception.ErrorReason;
  if (reason == Offline || reason == Timeout || reason == NetworkError || reason == ServerError) {
    // Queued before the listener hears of it, so a listener that retries or abandons at once finds
    // the call there.
    ErrorQueue->Add(api);
    EventListener->OnNetworkError(api, exception);
  } else {
    EventListener->OnNonRecoverableError(api, exception);
    api->Cancel();
  }
}

void VoskAPIEventManager::LogicalErrorHandler(const ApiCall& api, const Callback<>& next) const {
  using enum VoskAPIErrorCategory;
  switch (ToVoskErrorCategory(api->FirstResError->code)) {
    case FreeRange:
    case LogicalError:
      return next();
    case Polling:
      return poll(api);
    case RecoverableError:
      return recover(api);
    case ClientError:
    case ServerError:
      return api->EnableErrorUI ? EventListener->OnNonRecoverableError(api) : api->Cancel();
  }
}

void VoskAPIEventManager::CancelHandler(const ApiCall& api) const {
  ErrorQueue->Remove(api);
  EventListener->OnCancel(api);
}

void VoskAPIEventManager::poll(const ApiCall& api) const {
  const auto config = DefaultContainer::Resolve<IVoskConfig>();
  // The start time is that of the first send, which later sends keep, so the limit spans all
  // polls: with a limit of 5, an answer 5 seconds after the first send expires.
  if ((DateTime::Now() - api->RequestStartTime.value()).TotalSeconds() >= config->GetPollingTimeout())
    return expire(api);
  api->MakeActive();
  RunAfter(config->GetPollingInterval(), Unowned([api] {
             if (api->Active) api->Retry(true);  // not when it was cancelled meanwhile
           }));
}

void VoskAPIEventManager::recover(const ApiCall& api) const {
  // Must precede the retry, whose delayed start is skipped for a call that is not active, and
  // decoding has just cleared that flag.
  api->MakeActive();
  if (api->Retry(false)) {
    EventListener->OnRetry(api, api->RetryStrategy.Attempts());
  } else if (api->EnableErrorUI) {
    expire(api);
  } else {
    api->Cancel();
  }
}

void VoskAPIEventManager::expire(const ApiCall& api) const {
  ErrorQueue->Add(api);
  EventListener->OnRetryExpired(api);
}

}  // namespace Lumo
