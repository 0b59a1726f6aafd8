#include "data/player/player_id.h"

#include <gtest/gtest.h>

#include <vector>

namespace Lumo {
namespace {

// The id reads as the screens write it, and is typed either so or as plain digits; a text that only looks like one is
// no id.
TEST(PlayerId, ReadsWithSeparatorsAndIsTypedWithOrWithoutThem) {
  const std::vector<std::pair<std::string, std::optional<int64_t>>> typed = {
      {"123456789", 123456789},
      {"123,456,789", 123456789},
      {" 100,001,001 ", 100001001},
      {"1,000", 1000},
      {" 42 ", 42},
      {"9223372036854775807", INT64_MAX},
      {"9,223,372,036,854,775,807", INT64_MAX},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12,34,567", std::nullopt},
      {"1234,567", std::nullopt},
      {",123", std::nullopt},
      {"123,", std::nullopt},
      {"-5", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const auto& [text, id] : typed) EXPECT_EQ(ParsePlayerId(text), id) << text;
  EXPECT_EQ(PlayerIdText("123456789"), "123,456,789");
  EXPECT_EQ(PlayerIdText("12"), "12");
  EXPECT_EQ(PlayerIdText("A12-3"), "A12-3");
  EXPECT_EQ(PlayerIdText(""), "");
  EXPECT_EQ(ParsePlayerId(PlayerIdText("100001001")), 100001001) << "what is shown is typed back";
}

}  // namespace
}  // namespace Lumo
