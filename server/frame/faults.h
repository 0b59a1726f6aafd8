// Trouble on demand: what a test can make the server do to a coming request.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Lumo::Server {

struct Fault {
  enum class Kind {
    ResultCode,       // an error item with `value` and `reason`
    ContainerStatus,  // no errors, but `value` as the container's status
    HttpStatus,       // `value`, with a body that is no container
    Refusal,          // a success whose `isSuccess` is false and whose `error` is `reason`
    Prepared,         // `reason` is the packed response container
    Stall,            // silence until the stall is released; the request then goes through, unless it was called off
    Garbage,
    DropBefore,    // the connection breaks off and nothing was applied
    DropAfter,     // the request is applied, and its answer breaks off
    GarbageAfter,  // the request is applied, and its answer is garbage
  };
  static constexpr int kAlways = -1;

  Kind kind = Kind::ResultCode;
  std::string path = {};  // the end of the paths that it hits; empty hits all
  int value = 0;
  std::string reason = {};
  int skip = 0;  // matching requests to let through first
  int times = 1;
};

// Safe to use from any thread.
class Faults {
 public:
  void Add(Fault fault);
  // Forgets every fault. Stalled requests end without being applied.
  void Clear();
  // The fault that this request meets, if any.
  std::optional<Fault> Take(const std::string& path);

  // Blocks until released, the longest waiting first. False when it was cleared or called off instead.
  bool Stall();
  void Release(int count);
  // Ends the `count` longest waiting without applying them, as their client has given them up.
  void CallOff(int count);
  int StalledCount() const;

 private:
  mutable std::mutex mutex;
  std::condition_variable wake;
  std::vector<Fault> pending;
  int stalls = 0;
  int released = 0;
  int cleared = 0;
  std::set<int> calledOff;  // the places in the line of stalls
};

}  // namespace Lumo::Server
