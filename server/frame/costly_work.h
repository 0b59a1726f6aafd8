// The bound on the costly work that strangers can ask for without an account, as the hash of a password: it is done
// outside the one lock, by so many calls at once from one peer and from all, and a call beyond either is refused at
// once, rather than kept waiting, which would hold a worker. Under the lock, 8 strangers asking for a hash of 22 ms
// kept the players' calls at 39 to 92 times their time alone, and 160 at 706.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Lumo::Server {

class CostlyWorkBound {
 public:
  static constexpr size_t kMostAtOnce = 4;
  static constexpr size_t kMostAtOnceOfAPeer = 2;

  // A call's hold on the bound while its work is done.
  class Held {
   public:
    Held(CostlyWorkBound& bound, std::string peer) : bound(&bound), peer(std::move(peer)) {}
    Held(Held&& other) noexcept : bound(std::exchange(other.bound, nullptr)), peer(std::move(other.peer)) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
      if (bound) bound->Leave(peer);
    }

   private:
    CostlyWorkBound* bound;
    std::string peer;
  };

  // None while as many are being done as the bound allows, of the peer's or of all.
  std::optional<Held> Enter(const std::string& peer);

 private:
  void Leave(const std::string& peer);

  std::mutex mutex;  // guards the two below
  size_t running = 0;
  std::map<std::string, size_t> runningOf;
};

}  // namespace Lumo::Server
