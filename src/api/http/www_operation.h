// The scheduler that limits how many requests run at once, and the operation that runs a connection in it.
#pragma once

#include "api/http/connection.h"
#include "core/operation/operation_scheduler.h"
#include "core/signal.h"

namespace Lumo {

enum class NetworkWaitingApproach { WaitAndError, PauseScheduler };

struct NetworkUnreachableArgs {
  NetworkWaitingApproach WaitingApproach = NetworkWaitingApproach::WaitAndError;
  int WaitTimeoutMilliSeconds = 10'000;
};

class WwwOperation : public BasicOperation, public Lifetime, public std::enable_shared_from_this<WwwOperation> {
 public:
  explicit WwwOperation(Shared<Connection> owner) : connection(std::move(owner)) {}

  const std::string& Url() const { return connection->Url; }
  void Reset() override;

 protected:
  void update() override;
  bool cancel() override;

 private:
  void setUpRequest();
  void waitForNetwork();
  void onReachable();
  void createRequest();
  bool hasTimedOut();
  TelmoHttpException describeFailure() const;
  void fail(const TelmoHttpException& failure);

  Shared<Connection> connection;
  Shared<WebRequest> www;
  float startTime = 0;  // of the last sign of life
  int64_t progress = 0;
  bool waitUntilNetworkReachable = false;
  float waitNetworkTimeout = 0;
};

class ConnectionOperationScheduler : public OperationScheduler<ConnectionOperationScheduler> {
 public:
  ConnectionOperationScheduler();

  static inline Signal<const Shared<WwwOperation>&> OnWwwFinish;
  static inline Signal<const Shared<WwwOperation>&, const TelmoHttpException&> OnConnectionError;
  static inline Signal<const Shared<WwwOperation>&> OnWwwCancel;
  // Listeners may change how the request waits.
  static inline Signal<NetworkUnreachableArgs&> OnNetworkUnreachable;
};

class LocalConnectionOperationScheduler : public OperationScheduler<LocalConnectionOperationScheduler> {
 public:
  LocalConnectionOperationScheduler();
};

}  // namespace Lumo
