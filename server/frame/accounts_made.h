// How fast accounts may be made: from one address, so many at once and then one each while; from all addresses
// together, a larger number at once and then one each shorter while. An account costs a stranger one call, and
// without a bound one address made 3,000 in 22 s, the store some 150 MB larger, each call of the players slower for
// it. A real first start makes one account; a household or a test that starts many games from one address makes a
// few. Each address is remembered only until it may make as many as it could at first, so the memory is bounded by
// the accounts made lately.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace Lumo::Server {

class AccountsMade {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int kAtOnceFromAnAddress = 16;
  static constexpr Clock::duration kAnAddressRegainsOne = std::chrono::hours(1);
  static constexpr int kAtOnceFromAll = 256;
  static constexpr Clock::duration kAllRegainOne = std::chrono::minutes(1);

  // Counts an account made from the address, or gives false, counting nothing, when the address or all of them
  // together have made as many as they may for now.
  bool Take(const std::string& address, Clock::time_point now = Clock::now());

 private:
  // Each bound is held by the time at which all that it has counted would have come back, one at each interval: an
  // account may be made while that time, with one more interval, lies no more than the bound's intervals ahead.
  static bool HasRoom(Clock::time_point backAt, Clock::time_point now, int atOnce, Clock::duration interval);
  static Clock::time_point Counted(Clock::time_point backAt, Clock::time_point now, Clock::duration interval);

  std::mutex mutex;  // guards all below
  std::map<std::string, Clock::time_point> byAddress;
  Clock::time_point allBackAt;
};

}  // namespace Lumo::Server
