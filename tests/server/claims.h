// What the tests of a player's claims share: the server computes what it can and bounds the rest by the rules, and
// each refused claim is its own transaction, after which the next finds the state as it was.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "server/frame/endpoint.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {

inline constexpr int kMost = std::numeric_limits<int>::max();

// The refusal's message, or empty when the call was answered.
template <class Res, class Req>
std::string RefusalOf(Account& account, const std::string& path, const Req& request) {
  try {
    account.Play([&](Player& player) { AskAt<Res>(player, path, request); });
  } catch (const Refusal& refusal) {
    return refusal.what();
  }
  return "";
}

// The sample labyrinth and its treasure box are open on this day.
struct LabyrinthDay {
  LabyrinthDay() { WallClock::Set(DateTime(2026, 6, 10, 3, 0, 0, DateTimeKind::Utc)); }
  ~LabyrinthDay() { WallClock::Set(std::nullopt); }
};

}  // namespace Lumo::Server
