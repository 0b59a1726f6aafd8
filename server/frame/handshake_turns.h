// Takes turns for the front's TLS handshakes: a few do the server's part at once, and those past them wait in the order
// they came, holding a socket and their hello, never TLS state. Nothing that a hello says puts it ahead
// of another: a session that it offers to resume may be one that the server never gave, and a session that it gave
// any peer may ask for, so a hello that offered one went before every full handshake that waited, the players' among
// them, whose client offers none on a new connection.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Lumo::Server {

class HandshakeTurns {
 public:
  explicit HandshakeTurns(size_t most) : most(most) {}

  // Runs the start now if a turn is free, else once the turns of all who came before it have begun; the handshake
  // calls Done as it ends. A handshake that goes on after its peer has answered a question of the server's took its
  // turn in its order already, and goes on before those that wait.
  void Take(std::function<void()> start, bool isResumed = false);
  void Done();
  // Drops those that wait.
  void Clear();

 private:
  std::mutex mutex;
  const size_t most;
  size_t running = 0;
  std::deque<std::function<void()>> waiting;
};

}  // namespace Lumo::Server
