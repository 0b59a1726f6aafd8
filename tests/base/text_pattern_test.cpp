/*
 * Checks TextPattern's searching, group capture and replacing. Case counts unless the
 * constructor's second argument is true, and a malformed pattern throws at construction.
 */
#include <gtest/gtest.h>

#include <regex>

#include "base/text_pattern.h"

namespace Lumo {
namespace {

TEST(TextPatterns, SearchFindsAMatchAnywhereAndAGroupOfTheFirstMatch) {
  // Each alternative has its own anchors, so a suffix such as "_2" prevents a match.
  const TextPattern sheet("^cv[0-9]{2}_battle$|^e[0-9]{4}_battle$");
  EXPECT_TRUE(sheet.Search("cv01_battle"));
  EXPECT_TRUE(sheet.Search("e0001_battle"));
  EXPECT_FALSE(sheet.Search("cv01_battle_2"));

  const TextPattern prefab(R"(sdc_(\d{4})_\d{3}_\d{2})");
  EXPECT_EQ(prefab.SearchGroup("enemy_sdc_0012_001_01_b", 1), "0012");
  EXPECT_EQ(prefab.SearchGroup("sdc_0012_001_01", 0), "sdc_0012_001_01");
  EXPECT_EQ(prefab.SearchGroup("sdc_12_001_01", 1), std::nullopt);
}

TEST(TextPatterns, ReplaceRewritesEveryMatchAndHonoursTheCase) {
  const TextPattern colour(R"((<color="?#[a-f0-9]{6})([a-f0-9]{2})?("?>))", true);
  // $01 takes two digits, so the 40 after it is literal text: the new alpha. Group 2, the old
  // alpha, is left out and so replaced.
  EXPECT_EQ(colour.Replace(R"(<color=#FFAA00>a</color> <color="#ffaa0080">b)", "$0140$3"),
            R"(<color=#FFAA0040>a</color> <color="#ffaa0040">b)");
  EXPECT_EQ(TextPattern(R"(<color=#[a-f0-9]{6}>)").Replace("<color=#FFAA00>", "x"), "<color=#FFAA00>");
  EXPECT_THROW(TextPattern("(unclosed"), std::regex_error);
}

}  // namespace
}  // namespace Lumo
