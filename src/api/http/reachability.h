// Whether there is a network, and a watcher that tells when it is back.
#pragma once

#include <string>

#include "core/signal.h"

namespace Lumo {

class Routine;

struct Reachability {
  static bool Reachable();
};

// Probes the API server: any answer in time means that the network works.
struct Connectivity {
  enum class Status { NotAvailable, Available };
  static constexpr float Timeout = 2;

  static std::string PingAddress();
  static Routine Check(Callback<void(Status)> resultCallback);
};

// Probes until the network answers, then signals once and stops.
class ReachabilityNotifier {
 public:
  static inline Signal<> OnReachable;

  static void ActivateOnce();
  static void Cancel() { active = false; }

 private:
  static Routine watch();

  static inline bool active = false;
};

// Keeps a link warm by fetching a URL at intervals.
class ConnectivityKeeper {
 public:
  static inline int PollingIntervalSeconds = 20;

  static void Activate(const std::string& pollUrl);
  static void Deactivate();
  static void ResetTimer();

 private:
  static Routine poll(std::string url);

  static inline float nextPollTime = 0;
};

}  // namespace Lumo
