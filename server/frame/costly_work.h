// The places for the costly work that a call asks for, as the hash of a password (22 ms), done outside the one lock.
// A player's own call, which a known device of an account a day old signed, waits its turn for any place and goes
// before the others; one that nothing signed, as anyone may send, or that an account made lately signed, as a
// stranger makes many, waits among the strangers', who hold at most so many places
// between them, so that one is always left for the players. Each kind takes its turns fairly between those who ask,
// the players by account and the strangers by address: the one served least lately goes first, and none holds more
// than two places at once. Before, one pool of four places, first come first served and refusing the rest, let 32
// strangers on two addresses who gave up on each answer after 30 ms refuse 92 of a player's 126 calls in 120 s. The
// strangers' work is done on threads of the bound's own at the lowest priority, so that it yields to the players' and
// to the rest of the server's: done beside it at the same priority, a player's hash took twice its time alone.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Lumo::Server {

class CostlyWorkBound {
 public:
  static constexpr size_t kPlaces = 4;
  static constexpr size_t kStrangersPlaces = 3;
  static constexpr size_t kMostOfOne = 2;
  // A call that waits holds a worker: so many at most of each kind. Past it, the newest of the one who has most waiting
  // makes room for a newcomer who has fewer, else the newcomer is refused.
  static constexpr size_t kMostWaiting = 16;

  CostlyWorkBound();
  ~CostlyWorkBound();
  CostlyWorkBound(const CostlyWorkBound&) = delete;
  CostlyWorkBound& operator=(const CostlyWorkBound&) = delete;

  struct Asker {
    bool isPlayer = false;
    std::string name;  // the account's, or the peer's address

    auto operator<=>(const Asker&) const = default;
  };

  // A call's hold on a place while its work is done.
  class Held {
   public:
    Held(CostlyWorkBound& bound, Asker asker) : bound(&bound), asker(std::move(asker)) {}
    Held(Held&& other) noexcept : bound(std::exchange(other.bound, nullptr)), asker(std::move(other.asker)) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
      if (bound) bound->Leave(asker);
    }

   private:
    friend class CostlyWorkBound;

    CostlyWorkBound* bound;
    Asker asker;
  };

  // A place once the asker's turn has come; none when it is refused a place in the line, when it gives up while it
  // waits (as its peer goes), or when the bound stops. The giving up is asked every few milliseconds.
  std::optional<Held> Enter(const Asker& asker, const std::function<bool()>& hasGivenUp = [] { return false; });
  // Refuses those that wait and all that come after.
  void Stop();
  // Does the work in the place held, and gives its result: a player's on the caller's thread, a stranger's on one of
  // the bound's.
  std::string Do(const Held& held, const std::function<std::string()>& work);

 private:
  enum class State { Waiting, Placed, Refused };
  struct Waiter {
    Asker asker;
    State state = State::Waiting;
  };
  struct Of {
    size_t running = 0, waiting = 0;
    uint64_t lastServed = 0;  // 0 for one not served since it was last idle: it goes first
  };

  bool MakesRoomFor(const Asker& asker);
  void Place();
  void Leave(const Asker& asker);
  void ForgetIfIdle(const Asker& asker);

  std::mutex mutex;  // guards all below
  std::condition_variable changed;
  std::list<Waiter> waiting;  // in the order they came
  std::map<Asker, Of> askers;
  size_t running = 0, strangersRunning = 0;
  uint64_t served = 0;
  bool isStopped = false;

  void DoStrangersWork();

  std::mutex jobsMutex;  // guards the two below
  std::condition_variable jobsChanged;
  std::deque<std::packaged_task<std::string()>> strangersJobs;
  bool isEnding = false;
  std::vector<std::thread> strangersThreads;  // last, so that they start once all else is made
};

}  // namespace Lumo::Server
