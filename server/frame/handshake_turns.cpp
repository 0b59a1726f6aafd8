#include "server/frame/handshake_turns.h"

namespace Lumo::Server {

void HandshakeTurns::Take(bool resumes, std::function<void()> start) {
  {
    const std::lock_guard lock(mutex);
    if (running >= most) {
      (resumes ? resuming : full).push_back(std::move(start));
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
    std::deque<std::function<void()>>& waiting = resuming.empty() ? full : resuming;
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
  std::deque<std::function<void()>> dropped, droppedFull;
  {
    const std::lock_guard lock(mutex);
    dropped.swap(resuming);
    droppedFull.swap(full);
  }
}

}  // namespace Lumo::Server
