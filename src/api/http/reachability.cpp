/*
 * Answers whether the server can be reached, waits for the network to return, and fetches a URL at
 * intervals. ReachabilityNotifier repeats Connectivity::Check until it succeeds or is cancelled;
 * ConnectivityKeeper runs separately with one polling routine and one timer.
 */
#include "api/http/reachability.h"

#include "api/transport/vosk_config.h"
#include "core/container.h"
#include "core/telmo_coroutine.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

RoutineHandle polling;
std::string polledUrl;

}  // namespace

bool Reachability::Reachable() { return net::IsReachable(); }

std::string Connectivity::PingAddress() { return DefaultContainer::Resolve<IVoskConfig>()->GetBaseURL(); }

Routine Connectivity::Check(Callback<void(Status)> resultCallback) {
  // A plain ping of the server's address, not an endpoint call: whether it answered before the deadline.
  bool answered = false;
  // Without a network the result is reported at once, with no ping and no two-second wait.
  if (Reachability::Reachable()) {
    const auto ping = WebRequest::Get(PingAddress());
    const float deadline = Time::Real() + Timeout;
    co_await Until([&] { return ping->Status() != 0 || Time::Real() >= deadline; });
    answered = Time::Real() < deadline;
  }
  resultCallback(answered ? Status::Available : Status::NotAvailable);
}

void ReachabilityNotifier::ActivateOnce() {
  if (!std::exchange(active, true)) TelmoCoroutine::Process(watch());
}

Routine ReachabilityNotifier::watch() {
  // Ended by a shutdown, the watch can be started again.
  struct Inactive {
    ~Inactive() { active = false; }
  } const stopped;
  while (active) {
    co_await Connectivity::Check([](Connectivity::Status status) {
      // If Cancel ran during the check, the exchange yields false and no signal is sent.
      if (status == Connectivity::Status::Available && std::exchange(active, false)) OnReachable.Dispatch();
    });
    // A check without a network ends immediately, so this wait keeps the loop from spinning inside
    // one frame.
    if (active) co_await NextFrame();
  }
}

void ConnectivityKeeper::Activate(const std::string& pollUrl) {
  if (polling.IsRunning() && pollUrl == polledUrl) return;
  Deactivate();
  ResetTimer();
  polledUrl = pollUrl;
  polling = TelmoCoroutine::Process(poll(pollUrl));
}

void ConnectivityKeeper::Deactivate() { polling.Stop(); }

void ConnectivityKeeper::ResetTimer() { nextPollTime = Time::Real() + static_cast<float>(PollingIntervalSeconds); }

Routine ConnectivityKeeper::poll(std::string url) {
  while (true) {
    // Waking once a second lets ResetTimer postpone the fetch: with an interval of 20, a start at
    // 100 aims for 120, and a reset at 110 moves that to 130.
    co_await RealSeconds(1);
    if (Time::Real() < nextPollTime) continue;
    co_await Shared<WebRequest>(WebRequest::Get(url));
    // The interval counts from the end of the fetch, so a slow answer does not cause fetches to
    // overlap.
    ResetTimer();
  }
}

}  // namespace Lumo
