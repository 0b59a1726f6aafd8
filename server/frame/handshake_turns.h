// Takes turns for the front's TLS handshakes. As many run at once as the machine has cores, but only a few of them
// full ones, so that a flood of new connections leaves cores for the players' calls; a hello that offers a session to
// resume, a returning client's, costs no signature and takes any free turn, before every full handshake that waits.
// Those past the bound wait, holding a socket and their hello, never TLS state.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Lumo::Server {

class HandshakeTurns {
 public:
  HandshakeTurns(size_t most, size_t mostFull) : most(most), mostFull(mostFull) {}

  // Runs the start now if a turn is free, else once one is; the handshake calls Done with the same word as it ends.
  void Take(bool resumes, std::function<void()> start);
  void Done(bool resumed);
  // Drops those that wait.
  void Clear();

 private:
  // The next start that may run, taken from those that wait; empty when none may.
  std::function<void()> Next();

  std::mutex mutex;
  const size_t most, mostFull;
  size_t running = 0, runningFull = 0;
  std::deque<std::function<void()>> resuming, full;
};

}  // namespace Lumo::Server
