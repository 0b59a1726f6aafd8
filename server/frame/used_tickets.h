// The session tickets that have resumed a session, so that each resumes one only. Any peer may keep a ticket that the
// server gave it and offer it on every connection, and a resumption, cheap for the peer, went through the handshake
// turns so fast that a flood of them crowded every step of a player's connection; a client opens each connection with a
// ticket of its own, as TLS 1.3 asks of it. With each ticket used once, and no new ticket given on a resumption, a
// stranger resumes no more often than it has made full handshakes, which take their turns.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace Lumo::Server {

class UsedTickets {
 public:
  using Clock = std::chrono::steady_clock;

  // Remembers at most this many tickets, each for as long as a ticket may be used.
  UsedTickets(size_t most, Clock::duration kept) : most(most), kept(kept) {}

  // Whether the ticket, known by its fingerprint, may resume its session now; it may not again. While as many are
  // remembered as may be, none may: a resumption is only a shortcut past a full handshake.
  bool Claim(uint64_t fingerprint, Clock::time_point now = Clock::now());

 private:
  std::mutex mutex;
  const size_t most;
  const Clock::duration kept;
  std::unordered_set<uint64_t> claimed;
  std::deque<std::pair<Clock::time_point, uint64_t>> byTime;  // the one claimed first first
};

}  // namespace Lumo::Server
