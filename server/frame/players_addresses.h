// The addresses that the players call from, so that the front can tell a stranger's connection before any work is
// done for it. An address is a player's for a day after a call came from it that a player's account signed: one a day
// old, as the costly work knows it (costly_work.h), which a stranger cannot hurry. While some player's address is
// known, a connection from any other address is a stranger's, and the front serves it on the strangers' threads, at
// the lowest priority, with handshake turns of their own (https_listener.h), as the strangers' hashes are done apart:
// beside 256 accounts made on 16 addresses, whose checks opened some 3,000 connections a second, a returning player's
// hashed calls took three times their time alone, the crowd's handshakes sharing the cores with the player's hashes.
// While none is known, as on a server that only new players have called, no address is told apart, and every
// connection is served as before. So many addresses are remembered at most, the one whose player called longest ago
// forgotten first.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace Lumo::Server {

class PlayersAddresses {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration kRemembered = std::chrono::hours(24);
  static constexpr size_t kMostRemembered = 4096;

  // A call that a player's account signed came from the address.
  void Add(const std::string& address, Clock::time_point now = Clock::now());
  // Whether a connection from the address is a stranger's: some player's address is known, and this one is none.
  bool IsStrangers(const std::string& address, Clock::time_point now = Clock::now());

 private:
  std::mutex mutex;  // guards the two below
  std::map<std::string, Clock::time_point> lastCalled;
  Clock::time_point latest;  // of them all
};

}  // namespace Lumo::Server
