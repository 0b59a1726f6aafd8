// Runs a routine of several calls and keeps how it ended. Await the handle, then ask it.
#pragma once

#include "api/callbacks.h"
#include "api/http/telmo_http_exception.h"
#include "engine/routine/routine.h"

namespace Lumo {

class AppApiOperation {
 public:
  // `routine` is called at once. One that ends without MarkAsSucceeded has failed.
  static Shared<AppApiOperation> Run(const std::function<Routine(Shared<AppApiOperation>)>& routine);

  bool IsDone() const { return done; }
  bool IsSucceeded() const { return succeeded; }
  bool IsFailed() const { return !succeeded; }
  bool IsLogicalErrorOccured() const { return logicalErrorOccured; }
  bool IsNetworkErrorOccured() const { return networkErrorOccured; }
  bool IsCancelled() const { return cancelled; }
  const ApiCall& NetworkErrorApi() const { return networkErrorApi; }
  const Shared<TelmoHttpException>& NetworkErrorException() const { return networkErrorException; }

  void MarkAsDone() { done = true; }
  void MarkAsSucceeded();
  void MarkAsFailed() { succeeded = false; }
  void MarkAsLogicalErrorOccured();
  void MarkAsNetworkErrorOccured();
  void MarkAsNetworkErrorOccured(const ApiCall& api, const TelmoHttpException& exception);
  void MarkAsCancelled();

 private:
  bool done = false;
  bool succeeded = false;
  bool logicalErrorOccured = false;
  bool networkErrorOccured = false;
  ApiCall networkErrorApi;
  Shared<TelmoHttpException> networkErrorException;
  bool cancelled = false;
};

}  // namespace Lumo
