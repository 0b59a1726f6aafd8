// What the tests of a player's claims share: the server computes what it can and bounds the rest by the rules, and
// each refused claim is its own transaction, after which the next finds the state as it was.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "server/frame/endpoint.h"
#include "tests/server/stored_data.h"
#include "tests/support/held_clock.h"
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

// A claim that the server refuses: what is tried, the call that tries it (giving RefusalOf's message) and the reason
// expected, empty where the call is answered as it should be. A call that the table runs leaves the stored data as it
// was.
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

// Each claim's call in turn, on one account; gives a line for each that was not refused as expected or changed data.
inline std::string FaultsOf(Account& account, const std::vector<RefusedClaim>& claims) {
  std::string faults;
  for (const RefusedClaim& claim : claims) {
    const std::string before = StoredDigest(account.DataFolder());
    const std::string reason = claim.call(account);
    if (reason != claim.reason) faults += claim.claim + ": \"" + reason + "\", not \"" + claim.reason + "\"\n";
    if (StoredDigest(account.DataFolder()) != before) faults += claim.claim + ": the stored data changed\n";
  }
  return faults;
}

}  // namespace Lumo::Server
