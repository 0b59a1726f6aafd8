/*
 * Checks the arena's display rules as plain functions, without a view or a server: the time left
 * in a term, the image and digit of a rank, the titles that replace a rank, and the labels of the
 * reward bands.
 */
#include <gmock/gmock.h>

#include "outgame/arena/pvp_controller.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_reward_list_view.h"

namespace Lumo {
namespace {

using testing::ElementsAre;

// The 24.0 makes the whole sum a double. Parts may be negative, which gives a span already past.
TimeSpan Span(int days, int hours, int minutes, int seconds) {
  return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
}

TEST(ArenaRules, TheTermsTimeLeftNamesItsLargestPart) {
  // Parts are cut off, not rounded, so 3:59:59 is still three hours. Hours are named beside a
  // single day but not beside two, and less than a second gives no text.
  const std::vector<std::pair<TimeSpan, std::string>> cases = {
      {Span(2, 5, 0, 0), "あと2日"},   {Span(1, 5, 30, 0), "あと1日5時間"}, {Span(0, 3, 59, 59), "あと3時間"},
      {Span(0, 0, 12, 5), "あと12分"}, {Span(0, 0, 0, 9), "あと9秒"},       {TimeSpan::FromSeconds(0.5), ""},
      {Span(0, 0, 0, -1), ""},
  };
  for (const auto& [span, text] : cases) EXPECT_EQ(PvpController::SetRemainTime(span), text) << text;
}

TEST(ArenaRules, ARankTextGivesTheFirstLetterItHoldsAndItsDigit) {
  using Type = PvPRankEntity::EnumRankType;
  // M and G carry no digit, so theirs is 0 even when the text has one. Without a known letter the
  // type falls back to S, while the digit of "Z9" is kept.
  const std::vector<std::tuple<std::string, Type, int>> cases = {
      {"S1", Type::S, 1},  {"A3", Type::A, 3}, {"J2", Type::J, 2}, {"M1", Type::M, 0},
      {"GM1", Type::G, 0}, {"", Type::S, 0},   {"Z9", Type::S, 9},
  };
  for (const auto& [rank, type, digit] : cases) {
    EXPECT_EQ(PvPRankEntity::GetRankImage(rank), type) << rank;
    EXPECT_EQ(PvPRankEntity::RankNo(rank), digit) << rank;
  }
}

TEST(ArenaRules, ALimitedArenaTitleStandsInForTheRank) {
  // The second argument picks the title, and 0 leaves the rank as it is.
  EXPECT_EQ(PvpRankLogic::GetRankName("S1", 1), "GM1");
  EXPECT_EQ(PvpRankLogic::GetRankName("S1", 2), "SS");
  EXPECT_EQ(PvpRankLogic::GetRankName("B2", 0), "B2");
}

TEST(ArenaRules, RankingBandsAreLabelledFromTheEndOfTheBandBefore) {
  // The list holds the last place of each band, so 10 after 3 reads 4 to 10. A band of one place
  // is shown as a single number.
  EXPECT_THAT(RankingBandLabels({1, 3, 10, 1000, 2000}),
              ElementsAre("1位", "2位～3位", "4位～10位", "11位～1,000位", "1,001位～2,000位"));
  EXPECT_THAT(RankingBandLabels({}), ElementsAre());
}

}  // namespace
}  // namespace Lumo
