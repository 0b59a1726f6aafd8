#include "server/frame/used_tickets.h"

namespace Lumo::Server {

bool UsedTickets::Claim(uint64_t fingerprint, Clock::time_point now) {
  const std::lock_guard lock(mutex);
  // A ticket claimed this long ago was given before, and the library takes it no more.
  while (!byTime.empty() && now - byTime.front().first >= kept) {
    claimed.erase(byTime.front().second);
    byTime.pop_front();
  }
  if (claimed.size() >= most || !claimed.insert(fingerprint).second) return false;
  byTime.emplace_back(now, fingerprint);
  return true;
}

}  // namespace Lumo::Server
