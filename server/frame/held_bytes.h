// The bound on what the front holds for requests on their way and answers not yet sent, counted as it is held and
// never from what a head announces: each connection has a share that grows as its bytes come, and an answer a share
// of its own. The first 64 KB of any share may take the whole bound; what a share holds beyond them, only the bound
// less a reserve. So strangers who send large bodies are refused with the reserve still free, and a player's small
// call, a head and a body of a few kilobytes, finds room beside them however many there are. Every peer here comes
// from the loopback address, so a share per address would tell no stranger from a player.
#pragma once

#include <atomic>
#include <cstddef>

#include "server/frame/memory_trim.h"

namespace Lumo::Server {

class HeldBytes {
 public:
  static constexpr size_t kMost = 256 << 20;
  static constexpr size_t kSmallShare = 64 << 10;
  static constexpr size_t kReserve = 64 << 20;
  // A share that held this much has its freed memory handed back to the system once it goes.
  static constexpr size_t kTrimAfterBytes = 256 << 10;

  // What one connection's request, or one answer, holds. It counts nothing once it goes.
  class Share {
   public:
    Share() = default;
    explicit Share(HeldBytes& held) : held(&held) {}
    Share(Share&& other) noexcept;
    Share& operator=(Share&& other) noexcept;
    ~Share() { Release(); }

    // Counts this many bytes for the share in all, more or fewer than before. False, with the count as it was, when
    // the bound does not leave room for more.
    bool Set(size_t bytes);
    // Moves this many of its bytes into a share of their own, as when a whole request goes to a worker.
    Share Part(size_t moved);
    size_t Bytes() const { return bytes; }

   private:
    void Release();

    HeldBytes* held = nullptr;
    size_t bytes = 0;
    size_t most = 0;  // the most it has counted, for the trim
  };

  explicit HeldBytes(MemoryTrim& trim) : trim(trim) {}

  size_t Held() const { return held; }

 private:
  bool Take(size_t bytes, size_t shareAfter);
  void Give(size_t bytes) { held -= bytes; }

  MemoryTrim& trim;
  std::atomic<size_t> held = 0;
};

}  // namespace Lumo::Server
