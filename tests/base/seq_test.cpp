#include <gmock/gmock.h>

#include "base/seq.h"
#include "base/shared.h"

namespace Lumo {
namespace {

TEST(Sequences, DistinctKeepsTheFirstOfEachValueInItsPlace) {
  EXPECT_THAT(seq::Distinct(std::vector<int64_t>{5, 3, 5, 1, 3, 3, 9}), testing::ElementsAre(5, 3, 1, 9));
  EXPECT_THAT(seq::Distinct(std::vector<std::string>{"b", "a", "b", ""}), testing::ElementsAre("b", "a", ""));
  EXPECT_TRUE(seq::Distinct(std::vector<int>{}).empty());
  // Without an order, equal shares are told apart by comparing.
  const auto one = MakeShared<int>(1), two = MakeShared<int>(2);
  EXPECT_THAT(seq::Distinct(std::vector<Shared<int>>{two, one, two}), testing::ElementsAre(two, one));
}

}  // namespace
}  // namespace Lumo
