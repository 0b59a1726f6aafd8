/*
 * Keeps the queued faults and the line of stalled requests under one mutex. Stall numbers requests
 * from 1 and sleeps until released reaches its number; Release, CallOff and Clear raise released
 * and wake all.
 */
#include "server/frame/faults.h"

#include <algorithm>

namespace Lumo::Server {

void Faults::Add(Fault fault) {
  const std::lock_guard lock(mutex);
  pending.push_back(std::move(fault));
}

void Faults::Clear() {
  const std::lock_guard lock(mutex);
  pending.clear();
  released = cleared = stalls;
  wake.notify_all();
}

std::optional<Fault> Faults::Take(const std::string& path) {
  const std::lock_guard lock(mutex);
  for (Fault& fault : pending) {
    if (fault.times == 0 || !path.ends_with(fault.path)) continue;
    if (fault.skip > 0) {
      --fault.skip;
      continue;
    }
    if (fault.times != Fault::kAlways) --fault.times;
    return fault;
  }
  return std::nullopt;
}

bool Faults::Stall() {
  std::unique_lock lock(mutex);
  const int place = ++stalls;
  wake.wait(lock, [&] { return released >= place; });
  return place > cleared && calledOff.erase(place) == 0;
}

void Faults::Release(int count) {
  const std::lock_guard lock(mutex);
  // The count is cut to those waiting: with 3 stalls, 1 released and a count of 5, released
  // becomes 3, so a fourth stall still waits.
  released += std::min(count, stalls - released);
  wake.notify_all();
}

void Faults::CallOff(int count) {
  const std::lock_guard lock(mutex);
  for (; count > 0 && released < stalls; --count) calledOff.insert(++released);
  wake.notify_all();
}

int Faults::StalledCount() const {
  const std::lock_guard lock(mutex);
  return stalls - released;
}

}  // namespace Lumo::Server
