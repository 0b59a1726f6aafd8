// An optional policy for all connections: failed ones are set aside until someone resumes or cancels them.
#pragma once

#include "api/http/www_operation.h"

namespace Lumo {

// Holds failed operations in one process-wide list between their failure and a decision by the
// application. Install must be called before failures arrive here; after that the signals tell
// listeners what happened and let them influence it, and the resume and cancel calls empty the
// list.
class RetryHelper {
 public:
  struct FilterConnectionArg {
    TelmoHttpException::Reason Reason;
    Shared<WwwOperation> ConnectionOperation;
    bool NeedsSuspend;  // listeners may change it
  };

  struct AbandonConnectionArg {
    TelmoHttpException::Reason Reason;
    Shared<WwwOperation> ConnectionOperation;

    std::string ToString() const;
  };

  // Passes on the scheduler's own arguments by reference, so a listener's change reaches the
  // operation that is about to wait.
  static inline Signal<NetworkUnreachableArgs&> OnNetworkUnreachable;
  static inline Signal<TelmoHttpException::Reason, const std::string&> OnFirstError;
  static inline Signal<FilterConnectionArg&> OnFilterConnection;
  static inline Signal<const AbandonConnectionArg&> OnAbandonConnection;

  static void Install();
  static void Uninstall();
  static void ResumeSuspendedConnections();
  static void CancelSuspendedConnections();
  static bool HasSuspendedConnection() { return !suspendedConnections.empty(); }
  // This is the live list, not a copy; resuming or cancelling empties it under the caller.
  static const SharedList<WwwOperation>& SuspendedConnections() { return suspendedConnections; }

 private:
  static void onConnectionError(const Shared<WwwOperation>& operation, const TelmoHttpException& failure);
  static void onNetworkUnreachable(NetworkUnreachableArgs& args) { OnNetworkUnreachable.Dispatch(args); }

  static inline SharedList<WwwOperation> suspendedConnections;
};

}  // namespace Lumo
