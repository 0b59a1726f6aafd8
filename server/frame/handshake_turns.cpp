#include "server/frame/handshake_turns.h"

namespace Lumo::Server {

void HandshakeTurns::Take(std::function<void()> start, bool isResumed) {
  {
    const std::lock_guard lock(mutex);
    if (running >= most || !waiting.empty()) {
      if (isResumed)
        waiting.push_front(std::move(start));
      else
        waiting.push_back(std::move(start));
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
    if (waiting.empty()) {
      --running;
      return;
    }
    next = std::move(waiting.front());
    waiting.pop_front();
  }
  next();
}

void HandshakeTurns::Clear() {
  std::deque<std::function<void()>> dropped;
  {
    const std::lock_guard lock(mutex);
    dropped.swap(waiting);
  }
}

}  // namespace Lumo::Server
