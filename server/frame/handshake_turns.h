// Takes turns for the front's TLS handshakes: a few do the server's part at once, and those past them wait, holding a
// socket and their hello, never TLS state. The turns go to the peers' addresses fairly, as the places for the costly
// work do (costly_work.h): the address served least lately goes first, one that has had none since it last had
// nothing waiting before all, and an address's own hellos in the order they came, so that a crowd on one address
// keeps a hello from another waiting behind one of its own at most. Nothing that a hello says puts it ahead of
// another: a session that it offers to resume may be one that the server never gave, and a session that it gave any
// peer may ask for, so a hello that offered one went before every full handshake that waited, the players' among
// them, whose client offers none on a new connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace Lumo::Server {

class HandshakeTurns {
 public:
  explicit HandshakeTurns(size_t most) : most(most) {}

  // Runs the start now if a turn is free, else once its address's turn has come; the handshake calls Done as it ends.
  // A handshake that goes on after its peer has answered a question of the server's took its turn in its order
  // already, and goes on before those that wait.
  void Take(const std::string& address, std::function<void()> start, bool isResumed = false);
  void Done();
  // Drops those that wait.
  void Clear();

 private:
  struct Waiting {
    std::deque<std::function<void()>> starts;
    uint64_t lastServed = 0;  // 0 for an address not served since it last had nothing waiting
    uint64_t came = 0;        // when its first start that waits came, among others not served
  };

  // Under the lock: the start whose turn it is, taken from those that wait.
  std::function<void()> TakeNext();

  std::mutex mutex;
  const size_t most;
  size_t running = 0;
  uint64_t count = 0;  // of the starts that have come and of the turns given, which number them
  std::deque<std::function<void()>> goingOn;
  std::map<std::string, Waiting> waiting;  // by address, each with a start at least
};

}  // namespace Lumo::Server
