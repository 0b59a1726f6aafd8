/*
 * Hands out a bounded number of turns and queues the starts past them. Take runs a start at once
 * or queues it; Done passes its turn to the start that TakeNext picks, so running drops only when
 * none waits. One mutex guards the queues and counters, and starts run outside it.
 */
#include "server/frame/handshake_turns.h"

#include <tuple>

namespace Lumo::Server {

void HandshakeTurns::Take(const std::string& address, std::function<void()> start, bool isResumed) {
  {
    const std::lock_guard lock(mutex);
    if (running >= most || !goingOn.empty() || !waiting.empty()) {
      if (isResumed) {
        goingOn.push_back(std::move(start));
      } else {
        Waiting& of = waiting[address];
        if (of.starts.empty()) of.came = ++count;
        of.starts.push_back(std::move(start));
      }
      return;
    }
    ++running;
  }
  start();
}

void HandshakeTurns::Done() {
  std::function<void()> next;
  {
    const std::lock_guard lock(mutex);
    next = TakeNext();
    if (!next) {
      --running;
      return;
    }
  }
  next();
}

std::function<void()> HandshakeTurns::TakeNext() {
  std::function<void()> next;
  if (!goingOn.empty()) {
    next = std::move(goingOn.front());
    goingOn.pop_front();
    return next;
  }
  auto chosen = waiting.end();
  for (auto each = waiting.begin(); each != waiting.end(); ++each) {
    // An address at (0, 7) goes before one at (5, 3), since lastServed is compared first.
    if (chosen == waiting.end() ||
        std::tie(each->second.lastServed, each->second.came) < std::tie(chosen->second.lastServed, chosen->second.came))
      chosen = each;
  }
  if (chosen == waiting.end()) return next;
  Waiting& of = chosen->second;
  next = std::move(of.starts.front());
  of.starts.pop_front();
  of.lastServed = ++count;
  if (of.starts.empty()) waiting.erase(chosen);
  return next;
}

void HandshakeTurns::Clear() {
  // Declared outside the lock's block, so that the dropped starts are destroyed after the mutex is
  // released.
  std::deque<std::function<void()>> dropped;
  std::map<std::string, Waiting> droppedWaiting;
  {
    const std::lock_guard lock(mutex);
    dropped.swap(goingOn);
    droppedWaiting.swap(waiting);
  }
}

}  // namespace Lumo::Server
