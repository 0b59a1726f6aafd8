// Which connections the front holds at its cap. Each connection has a place from its arrival to its end, and while it
// waits on its peer (for the first byte of its hello or the rest of it, for its next request or the rest of one, for
// its peer to read its answer or to end a refused connection) its place stands in line by how long it has waited. At
// the cap a newcomer takes the place of the one that has waited longest, which is closed; while the server works for
// every one (a handshake's part, a request with the workers), the newcomer is closed at once rather than left in the
// backlog. A peer that has not read what it was sent keeps its connection waiting on it from when that was seen, even
// while the server serves the requests that it sent beside: otherwise a peer who sends many requests at once and reads
// none stood in line only between them, always among the latest, and a player's moment of waiting was the longest.
// A peer can hold a place only by keeping the server waiting, and the one that has kept it waiting longest goes first,
// so that silent peers, trickled hellos and answers that nobody reads make room for a player who comes.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace Lumo::Server {

class Admission {
 public:
  using Clock = std::chrono::steady_clock;
  // Closes a connection for a newcomer, from any thread; it does nothing once its connection has gone.
  using Closer = std::function<void()>;

  // A connection's place: counted from its admission to its end. Its closer must be given before it waits.
  class Place {
   public:
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    void CloseWith(Closer closer);
    // It waits on its peer from now, or from when it began to wait if it waits already: it may be closed for a
    // newcomer.
    void Waits();
    // The server works for it: it may not be, unless its peer has yet to read what it was sent.
    void Works();
    // Whether its peer has yet to read some of what it was sent: from the first time it is told so until it is told
    // otherwise, the connection waits on its peer, from when it began its last wait if it waits, whatever the server
    // does for it meanwhile.
    void IsUnread(bool isUnread);

   private:
    friend class Admission;
    explicit Place(Admission& admission) : admission(admission) {}

    // Stands in line by the earlier of its waits, or leaves it; under the lock.
    void Stand();

    Admission& admission;
    Closer close;
    bool isCounted = true;  // it has not been closed for a newcomer, who took its place in the count
    std::optional<Clock::time_point> waitsSince, unreadSince;
    std::optional<std::multimap<Clock::time_point, Place*>::iterator> standsAt;
  };

  explicit Admission(size_t most) : most(most) {}

  // The newcomer's place, under the cap or in the place of the one that has waited longest on its peer, which is told
  // to close; null when every connection has the server working for it.
  std::unique_ptr<Place> Admit();
  size_t Most() const { return most; }

 private:
  std::mutex mutex;  // guards the count, the line and each place's part in them
  const size_t most;
  size_t count = 0;
  std::multimap<Clock::time_point, Place*> line;  // by when each began to wait, the longest first
};

}  // namespace Lumo::Server
