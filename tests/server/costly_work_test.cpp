// The places for costly work: the players' calls first and never refused for the strangers', the strangers held below
// the whole, turns fairly shared between addresses, and a bounded line.
#include "server/frame/costly_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <future>
#include <vector>

namespace Lumo {
namespace {

using Bound = Server::CostlyWorkBound;
using Placed = std::optional<Bound::Held>;

Bound::Asker Stranger(const std::string& address) { return {false, address}; }
Bound::Asker PlayerOf(const std::string& account) { return {true, account}; }

// One who asks in a thread of its own, and waits there for its turn.
std::future<Placed> Asking(
    Bound& bound, const Bound::Asker& asker, std::function<bool()> hasGivenUp = [] { return false; }) {
  return std::async(std::launch::async, [&bound, asker, hasGivenUp] { return bound.Enter(asker, hasGivenUp); });
}

// The place, once given, is kept by the caller.
Placed PlacedSoon(std::future<Placed>& asking) {
  return asking.wait_for(std::chrono::seconds(5)) == std::future_status::ready ? asking.get() : std::nullopt;
}

bool StillWaits(std::future<Placed>& asking) {
  return asking.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout;
}

TEST(CostlyWorkBound, LeavesThePlayersAPlaceHoweverManyStrangersAskAndGivesThemTheNextBeforeAnyStranger) {
  Bound bound;
  std::deque<Bound::Held> strangers;
  for (const char* address : {"a", "a", "b"}) strangers.push_back(*bound.Enter(Stranger(address)));
  static_assert(Bound::kStrangersPlaces == 3);
  auto third = Asking(bound, Stranger("c"));
  EXPECT_TRUE(StillWaits(third));
  Placed player = bound.Enter(PlayerOf("1"));
  ASSERT_TRUE(player);
  auto secondPlayer = Asking(bound, PlayerOf("2"));
  EXPECT_TRUE(StillWaits(secondPlayer));
  strangers.pop_front();
  const Placed second = PlacedSoon(secondPlayer);
  EXPECT_TRUE(second);
  EXPECT_TRUE(StillWaits(third));
  player.reset();
  EXPECT_TRUE(PlacedSoon(third));
  bound.Stop();
}

TEST(CostlyWorkBound, GivesTheNextPlaceToTheAddressServedLeastLatelyAndNoAddressMoreThanTwo) {
  Bound bound;
  std::deque<Bound::Held> held;
  for (const char* address : {"a", "a", "b"}) held.push_back(*bound.Enter(Stranger(address)));
  auto again = Asking(bound, Stranger("a"));
  EXPECT_TRUE(StillWaits(again));
  auto newcomer = Asking(bound, Stranger("c"));
  EXPECT_TRUE(StillWaits(newcomer));
  // a's third waits for one of its own; c, never served, goes before it when b's place is free.
  held.pop_back();
  const Placed placed = PlacedSoon(newcomer);
  EXPECT_TRUE(placed);
  EXPECT_TRUE(StillWaits(again));
  held.pop_front();
  EXPECT_TRUE(PlacedSoon(again));
  bound.Stop();
}

TEST(CostlyWorkBound, BoundsItsLineByRefusingTheNewestOfTheOneWithMostWaitingForANewcomer) {
  Bound bound;
  std::deque<Bound::Held> held;
  for (const char* address : {"a", "a", "b"}) held.push_back(*bound.Enter(Stranger(address)));
  std::vector<std::future<Placed>> crowd;
  for (size_t index = 0; index < Bound::kMostWaiting; ++index) {
    crowd.push_back(Asking(bound, Stranger("crowd")));
    EXPECT_TRUE(StillWaits(crowd.back()));
  }
  // Another of the crowd's is refused at once; a newcomer takes the place of the crowd's newest.
  EXPECT_FALSE(bound.Enter(Stranger("crowd")));
  auto newcomer = Asking(bound, Stranger("newcomer"));
  EXPECT_TRUE(StillWaits(newcomer));
  EXPECT_TRUE(crowd.back().wait_for(std::chrono::seconds(5)) == std::future_status::ready);
  EXPECT_FALSE(crowd.back().get());
  crowd.pop_back();
  // A player waits in a line of its own.
  EXPECT_TRUE(bound.Enter(PlayerOf("1")));
  bound.Stop();
  for (auto& each : crowd) EXPECT_FALSE(each.get());
  EXPECT_FALSE(newcomer.get());
  EXPECT_FALSE(bound.Enter(PlayerOf("1")));
}

TEST(CostlyWorkBound, LetsOneWhoGivesUpLeaveTheLine) {
  Bound bound;
  std::deque<Bound::Held> held;
  for (const char* address : {"a", "a", "b"}) held.push_back(*bound.Enter(Stranger(address)));
  std::atomic<bool> isGone = false;
  auto leaving = Asking(bound, Stranger("c"), [&] { return isGone.load(); });
  EXPECT_TRUE(StillWaits(leaving));
  isGone = true;
  ASSERT_TRUE(leaving.wait_for(std::chrono::seconds(5)) == std::future_status::ready);
  EXPECT_FALSE(leaving.get());
  held.clear();
  EXPECT_TRUE(bound.Enter(Stranger("c")));
}

}  // namespace
}  // namespace Lumo
