/*
 * Keeps the time of each address's last call under one mutex; old entries go only when a lookup
 * meets them or Add overfills the map.
 */
#include "server/frame/players_addresses.h"

#include <algorithm>

namespace Lumo::Server {

void PlayersAddresses::Add(const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex);
  latest = std::max(latest, now);
  lastCalled[address] = now;
  if (lastCalled.size() <= kMostRemembered) return;
  // A linear scan, reached only when a new address makes 4,097 entries.
  lastCalled.erase(std::ranges::min_element(lastCalled, {}, [](const auto& entry) { return entry.second; }));
}

bool PlayersAddresses::IsStrangers(const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex);
  if (lastCalled.empty()) return false;
  // No entry is later than latest, so here all have expired; left in place, they would still make
  // unknown addresses strangers.
  if (now - latest >= kRemembered) {
    lastCalled.clear();
    return false;
  }
  const auto found = lastCalled.find(address);
  if (found == lastCalled.end()) return true;
  if (now - found->second < kRemembered) return false;
  lastCalled.erase(found);
  return true;
}

}  // namespace Lumo::Server
