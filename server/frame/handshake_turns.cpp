#include "server/frame/handshake_turns.h"

namespace Lumo::Server {

void HandshakeTurns::Take(bool resumes, std::function<void()> start) {
  {
    const std::lock_guard lock(mutex);
    (resumes ? resuming : full).push_back(std::move(start));
    start = Next();
  }
  if (start) start();
}

void HandshakeTurns::Done(bool resumed) {
  std::function<void()> next;
  {
    const std::lock_guard lock(mutex);
    --running;
    if (!resumed) --runningFull;
    next = Next();
  }
  if (next) next();
}

std::function<void()> HandshakeTurns::Next() {
  if (running >= most) return {};
  std::function<void()> next;
  if (!resuming.empty()) {
    next = std::move(resuming.front());
    resuming.pop_front();
  } else if (!full.empty() && runningFull < mostFull) {
    next = std::move(full.front());
    full.pop_front();
    ++runningFull;
  } else {
    return {};
  }
  ++running;
  return next;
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
