/*
 * Take holds two bounds under one lock, the address's and the common one, and counts an account
 * against both or neither.
 */
#include "server/frame/accounts_made.h"

#include <algorithm>

namespace Lumo::Server {

bool AccountsMade::HasRoom(Clock::time_point backAt, Clock::time_point now, int atOnce, Clock::duration interval) {
  // With 16 at once and an hour each, a backAt 15 hours ahead gives 15 + 1 = 16 and passes; any
  // later one is refused.
  return std::max(backAt, now) + interval - now <= atOnce * interval;
}

AccountsMade::Clock::time_point AccountsMade::Counted(Clock::time_point backAt, Clock::time_point now,
                                                      Clock::duration interval) {
  return std::max(backAt, now) + interval;
}

bool AccountsMade::Take(const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex);
  std::erase_if(byAddress, [&](const auto& entry) { return entry.second <= now; });
  Clock::time_point& addressBackAt = byAddress[address];
  if (!HasRoom(addressBackAt, now, kAtOnceFromAnAddress, kAnAddressRegainsOne) ||
      !HasRoom(allBackAt, now, kAtOnceFromAll, kAllRegainOne)) {
    // The lookup above makes an entry for a new address, which a refusal must not leave behind.
    if (addressBackAt <= now) byAddress.erase(address);
    return false;
  }
  addressBackAt = Counted(addressBackAt, now, kAnAddressRegainsOne);
  allBackAt = Counted(allBackAt, now, kAllRegainOne);
  return true;
}

}  // namespace Lumo::Server
