/*
 * Checks how values become text and how text becomes values. ToText prints one value with one
 * format, and Format fills placeholders through the same formats, so a format refused by a date's
 * ToString must be refused inside a placeholder too. A format outside the supported set throws
 * FormatError, while unreadable date text gives an empty result. The date test first sets the zone
 * offset, which decides what a text without a zone means.
 */
#include "base/format.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "base/strings.h"

namespace Lumo {
namespace {

// Plum follows Pear = 5 and so is 6, the number that the ParseEnum check counts on.
LUMO_ENUM(Fruit, Apple, Pear = 5, Plum);

TEST(Format, PrintsValues) {
  // Rounding follows the decimal digits as written: 1.005 lies just under its decimal value in
  // binary, yet gives 1.01. A half goes away from zero (12.5% to 13%), and a negative that rounds
  // to zero loses its sign.
  const std::tuple<FormatArg, const char*, const char*> cases[] = {
      {-1234567, "N0", "-1,234,567"},
      {0, "#,0", "0"},
      {7, "D2", "07"},
      {7, "000", "007"},
      {255, "X4", "00FF"},
      {1.005, "F2", "1.01"},
      {99.999f, "0.00", "100.00"},
      {0.004, "0.##", "0"},
      {-0.04, "F1", "0.0"},
      {0.125, "P0", "13%"},
      {(1.1 - 1) * 100, "", "10"},
      {0.1f + 0.2f, "", "0.3"},
      {true, "", "True"},
      {Fruit::Plum, "", "Plum"},
      {DateTime(2024, 2, 29, 13, 5, 9), "yyyy/M/d(ddd) hh:mm", "2024/2/29(木) 01:05"}};
  for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected);
  // Doubled braces print one brace each, so {1} stands inside a literal pair; the width 3 pads 1
  // with two spaces on the left.
  EXPECT_EQ(Format("{{{1}}} {0,3}", 1, "a"), "{a}   1");
  EXPECT_THROW(Format("{1}", 0), FormatError);
  EXPECT_EQ(ParseEnum<Fruit>("Plum"), static_cast<Fruit>(6));
  // The emoji lies outside the basic plane and takes two UTF-16 units: 1 + 2 + 1 = 4.
  EXPECT_EQ(str::Utf16Length("あ😀a"), 4);
}

TEST(Format, RefusesTheFormatsItDoesNotPrint) {
  const std::pair<FormatArg, const char*> numbers[] = {{12345.6789, "G"},
                                                       {12345.6789, "E"},
                                                       {12345.6789, "E2"},
                                                       {-1234, "##;(##)"},
                                                       {123456, "[##-##-##]"},
                                                       {-1, "X"},
                                                       {1.5, "X4"},
                                                       {1234567, "#,##0,,"},
                                                       {1234567, "0,"},
                                                       {1.5, "D3"},
                                                       {1.5f, "D"},
                                                       {7, "N100"},
                                                       {7, "C"},
                                                       {7, "abc"},
                                                       {1.5, "0.#0"},
                                                       {7, "0#"},
                                                       {7, "'#'0"},
                                                       {7, "0\\#"},
                                                       {0.5, "%0"},
                                                       {0.5, "0%%"},
                                                       {0.5, "0\u2030"}};
  for (const auto& [value, format] : numbers) EXPECT_THROW(ToText(value, format), FormatError) << format;
  const DateTime date(2024, 2, 29, 13, 5, 9);
  for (const char* pattern : {"dddd", "MMM", "MMMM", "%d", "d", "s", "hhh", "z", "zz", "t", "fffffffff", "FF", "gg",
                              "K", "yyyy 'open", "yyyy\\"}) {
    EXPECT_THROW(date.ToString(pattern), FormatError) << pattern;
    EXPECT_THROW(Format(std::string("{0:") + pattern + "}", date), FormatError) << pattern;
  }
}

TEST(DateTime, ReadsZonesAndRefusesNonsense) {
  // The first text below names no zone, so 09:00 is midnight UTC only under this offset.
  WallClock::SetZoneOffset(TimeSpan::FromHours(9));
  for (const char* text :
       {"2020/01/01 09:00", "2020-01-01T00:00:00Z", "2019-12-31T19:00:00-05:00", "Wed, 01 Jan 2020 00:00:00 GMT"}) {
    EXPECT_EQ(DateTime::TryParse(text).value().ToUnixSeconds(), 1577836800) << text;
  }
  for (const char* text : {"", "2021-02-29", "2020-01-01 24:00", "2020-01-01x"}) EXPECT_FALSE(DateTime::TryParse(text));
  // February has no 31st, so the day falls back to the month's last.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
}

}  // namespace
}  // namespace Lumo
