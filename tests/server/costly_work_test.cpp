// The bound on the costly work that strangers can ask for: so many at once of one peer and of all, refused beyond.
#include "server/frame/costly_work.h"

#include <gtest/gtest.h>

#include <deque>

namespace Lumo {
namespace {

using Bound = Server::CostlyWorkBound;

TEST(CostlyWorkBound, TakesSoManyOfAPeerAndOfAllAtOnceAndTakesMoreAsTheWorkIsDone) {
  Bound bound;
  std::deque<Bound::Held> held;
  for (int index = 0; index < static_cast<int>(Bound::kMostAtOnceOfAPeer); ++index) {
    auto entered = bound.Enter("stranger");
    ASSERT_TRUE(entered);
    held.push_back(std::move(*entered));
  }
  EXPECT_FALSE(bound.Enter("stranger"));
  for (int peer = 0; held.size() < Bound::kMostAtOnce; ++peer) {
    auto entered = bound.Enter("peer " + std::to_string(peer));
    ASSERT_TRUE(entered);
    held.push_back(std::move(*entered));
  }
  EXPECT_FALSE(bound.Enter("newcomer"));
  held.pop_front();
  const auto newcomer = bound.Enter("newcomer");
  EXPECT_TRUE(newcomer);
  EXPECT_FALSE(bound.Enter("another"));
  held.clear();
  EXPECT_TRUE(bound.Enter("stranger"));
}

}  // namespace
}  // namespace Lumo
