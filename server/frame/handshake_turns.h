// Takes turns for the front's TLS handshakes: at most a few run at once, so that a flood of new connections leaves
// threads for the players' calls, and a hello that offers a session to resume, a returning client's, takes the first
// turn that frees, before every full handshake that waits. A resumption costs no signature, so it is quick.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Lumo::Server {

class HandshakeTurns {
 public:
  explicit HandshakeTurns(size_t most) : most(most) {}

  // Runs the start now if a turn is free, else once one is; it calls Done when its handshake ends.
  void Take(bool resumes, std::function<void()> start);
  void Done();
  // Drops those that wait.
  void Clear();

 private:
  std::mutex mutex;
  size_t most;
  size_t running = 0;
  std::deque<std::function<void()>> resuming, full;
};

}  // namespace Lumo::Server
