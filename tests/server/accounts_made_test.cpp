#include "server/frame/accounts_made.h"

#include <gtest/gtest.h>

namespace Lumo {
namespace {

using Bound = Server::AccountsMade;

int TakeAll(Bound& bound, const std::string& address, Bound::Clock::time_point now) {
  int made = 0;
  while (made <= Bound::kAtOnceFromAll && bound.Take(address, now)) ++made;
  return made;
}

// An address makes so many at once and then one an hour; another address is not held back by it, until all of them
// together have made the larger number, after which one more comes each minute, whichever address asks.
TEST(AccountsMade, AreBoundedForEachAddressAndForAllTogether) {
  Bound bound;
  const Bound::Clock::time_point start;
  EXPECT_EQ(TakeAll(bound, "10.0.0.1", start), Bound::kAtOnceFromAnAddress);
  EXPECT_EQ(TakeAll(bound, "10.0.0.1", start + std::chrono::minutes(59)), 0);
  EXPECT_EQ(TakeAll(bound, "10.0.0.1", start + std::chrono::minutes(61)), 1);
  EXPECT_EQ(TakeAll(bound, "10.0.0.1", start + std::chrono::hours(17)), Bound::kAtOnceFromAnAddress);

  Bound all;
  int made = 0;
  for (int address = 0; address < 32; ++address) made += TakeAll(all, "10.0.1." + std::to_string(address), start);
  EXPECT_EQ(made, Bound::kAtOnceFromAll);
  EXPECT_EQ(TakeAll(all, "10.0.2.1", start + std::chrono::seconds(59)), 0);
  EXPECT_EQ(TakeAll(all, "10.0.2.1", start + std::chrono::seconds(61)), 1);
}

}  // namespace
}  // namespace Lumo
