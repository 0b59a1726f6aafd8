// The bound on what the front holds for requests on their way and answers not yet sent, counted as it is held and
// never from what a head announces. The bound is in two parts. Each connection has a room of its own, kept for it from
// its arrival to its end, which no other connection can take: a head and a body of a few kilobytes, or a small answer,
// fit in it. What a connection's request or answer holds beyond its room comes from the common part, which all share
// and past which requests are refused. The front takes no more connections than the bound holds beside the common part,
// each with its room and with what it holds outside the shares at its most, so that a crowd of strangers, however they
// spread what they hold, leaves a player's small call its room and the server within the bound. Every peer here comes
// from the loopback address, so a share per address would tell no stranger from a player.
#pragma once

#include <atomic>
#include <cstddef>

#include "server/frame/memory_trim.h"

namespace Lumo::Server {

class HeldBytes {
 public:
  static constexpr size_t kMost = 256 << 20;
  static constexpr size_t kRoomBytes = 16 << 10;
  static constexpr size_t kCommonBytes = 128 << 20;
  // What a connection holds outside its shares at its most, as the server's resident memory grows with connections:
  // midway through its handshake, 47 KB; once made, 21 KB idle, and a TLS record of 16 KB more half read, and another
  // on its way out while its peer does not read its answer, 54 KB; its socket and objects are among them.
  static constexpr size_t kConnectionBytes = 56 << 10;
  static constexpr size_t kMostConnections = (kMost - kCommonBytes) / (kRoomBytes + kConnectionBytes);
  // A share that held this much has its freed memory handed back to the system once it goes.
  static constexpr size_t kTrimAfterBytes = 256 << 10;

  // What one connection holds without taking from the common part. It must outlive the shares that use it.
  class Room {
   public:
    explicit Room(size_t bytes = kRoomBytes) : size(bytes) {}
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

   private:
    friend class HeldBytes;
    // As much of the bytes as the room has free.
    size_t Take(size_t wanted);
    void Give(size_t bytes) { used -= bytes; }

    const size_t size;
    std::atomic<size_t> used = 0;
  };

  // What one connection's request, or one answer, holds: first in its connection's room, then in the common part. It
  // counts nothing once it goes.
  class Share {
   public:
    Share() = default;
    Share(HeldBytes& held, Room& room) : held(&held), room(&room) {}
    Share(Share&& other) noexcept;
    Share& operator=(Share&& other) noexcept;
    ~Share() { Release(); }

    // Counts this many bytes for the share in all, more or fewer than before. False, with the count as it was, when
    // neither the room nor the common part has room for more.
    bool Set(size_t bytes);
    // Moves this many of its bytes into a share of their own, in the same room, as when a whole request goes to a
    // worker.
    Share Part(size_t moved);
    size_t Bytes() const { return inRoom + inCommon; }

   private:
    void Release();

    HeldBytes* held = nullptr;
    Room* room = nullptr;
    size_t inRoom = 0, inCommon = 0;
    size_t most = 0;  // the most it has counted, for the trim
  };

  explicit HeldBytes(MemoryTrim& trim, size_t common = kCommonBytes) : trim(trim), common(common) {}

  // What the shares hold in the common part.
  size_t Common() const { return held; }

 private:
  bool Take(size_t bytes);
  void Give(size_t bytes) { held -= bytes; }

  MemoryTrim& trim;
  const size_t common;
  std::atomic<size_t> held = 0;
};

}  // namespace Lumo::Server
