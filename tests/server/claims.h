// What the tests of a player's claims share: the server computes what it can and bounds the rest by the rules, and
// each refused claim is its own transaction, after which the next finds the state as it was.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <span>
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

// A claim that the server must refuse: what is claimed, the call that claims it, and the reason it gives.
struct RefusedClaim {
  std::string claim;
  std::function<std::string(Account&)> call;
  std::string reason;
};

// A row's call: the endpoint with this request, answered with its refusal's reason or with nothing.
template <class Endpoint>
std::function<std::string(Account&)> Claim(const Endpoint& endpoint, const typename Endpoint::Request& request) {
  return [path = std::string(endpoint.path), request](Account& account) {
    return RefusalOf<typename Endpoint::Response>(account, path, request);
  };
}

// Makes each claim in turn: each is refused with its reason, and leaves every player's state and the world's as they
// were.
inline void ExpectRefused(Account& account, std::span<const RefusedClaim> claims) {
  for (const auto& [claim, call, reason] : claims) {
    SCOPED_TRACE(claim);
    const std::string before = account.Snapshot();
    EXPECT_EQ(call(account), reason);
    EXPECT_TRUE(account.Snapshot() == before) << "the refusal changed the state";
  }
}

// The sample labyrinth and its treasure box are open on this day.
struct LabyrinthDay {
  LabyrinthDay() { WallClock::Set(DateTime(2026, 6, 10, 3, 0, 0, DateTimeKind::Utc)); }
  ~LabyrinthDay() { WallClock::Set(std::nullopt); }
};

}  // namespace Lumo::Server
