// Routes a call's trouble by its kind: to the caller, to polling, to a retry, or to the game's listener. Calls that
// wait for the player's decision sit in the error queue.
#pragma once

#include "api/callbacks.h"

namespace Lumo {

enum class VoskAPIErrorCategory { FreeRange, LogicalError, Polling, RecoverableError, ClientError, ServerError };

VoskAPIErrorCategory ToVoskErrorCategory(int code);

struct IVoskAPIEventListener {
  virtual ~IVoskAPIEventListener() = default;
  virtual void OnRetry(const ApiCall& api, int attemptTimes) = 0;
  // For these two the call is in the error queue.
  virtual void OnRetryExpired(const ApiCall& api) = 0;
  virtual void OnNetworkError(const ApiCall& api, const TelmoHttpException& exception) = 0;
  virtual void OnNonRecoverableError(const ApiCall& api) = 0;
  // The call is cancelled right after.
  virtual void OnNonRecoverableError(const ApiCall& api, const TelmoHttpException& exception) = 0;
  virtual void OnCancel(const ApiCall& api) = 0;
};

class VoskAPIErrorQueue {
 public:
  static VoskAPIErrorQueue* Instance();

  void Add(const ApiCall& api);
  void Remove(const ApiCall& api);
  // Each empties the queue first, so a call that fails again meanwhile stays queued.
  void Retry();
  void Abandon();
  // No call waits on a dialog's answer.
  bool IsEmpty() const { return list.empty(); }
  const std::vector<ApiCall>& Calls() const { return list; }

 private:
  std::vector<ApiCall> list;
};

struct VoskAPIEventManager {
  void ErrorHandler(const ApiCall& api, const TelmoHttpException& exception) const;
  void LogicalErrorHandler(const ApiCall& api, const Callback<>& next) const;
  void CancelHandler(const ApiCall& api) const;

  Shared<IVoskAPIEventListener> EventListener;
  VoskAPIErrorQueue* ErrorQueue = VoskAPIErrorQueue::Instance();

 private:
  void poll(const ApiCall& api) const;
  void recover(const ApiCall& api) const;
  void expire(const ApiCall& api) const;
};

}  // namespace Lumo
