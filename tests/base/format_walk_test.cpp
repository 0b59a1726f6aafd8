// Every format that a text of the game, the server or the tools uses is found in their sources and printed: a known
// one must print what it always printed, and a new one must at least be one that the formatter supports.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "base/error.h"
#include "base/files.h"
#include "base/format.h"

namespace Lumo {
namespace {

const std::filesystem::path kSources = LUMO_SOURCE_DIR;

// The formats inside placeholders anywhere, and those handed to ToText and to a date's ToString in code.
std::set<std::string> FormatsInSources() {
  const std::regex placeholder(R"(\{\d+(?:,-?\d+)?:([^{}"\n]*)\})");
  const std::regex argument(R"re((?:ToText\([^;\n()"]*(?:\([^()\n]*\)[^;\n()"]*)*,\s*|\.ToString\()"([^"\n]*)"\))re");
  std::set<std::string> formats;
  for (const char* folder : {"src", "content", "server", "tools"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources / folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string text = ReadFile(entry.path()).value_or("");
      if (text.find('\0') != std::string::npos) continue;
      for (const std::regex& pattern : {placeholder, argument}) {
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
          formats.insert((*match)[1]);
      }
    }
  }
  return formats;
}

// A format that reads as a date pattern rather than as a number.
bool IsDatePattern(const std::string& format) {
  const bool standard = format.size() > 1 && std::isalpha(static_cast<unsigned char>(format[0])) &&
                        format.find_first_not_of("0123456789", 1) == std::string::npos;
  return !standard && format.find_first_of("yMdHhmsfzt") != std::string::npos;
}

const DateTime kDate = DateTime(2024, 2, 9, 13, 5, 9) + TimeSpan{1234567};
const FormatArg kIntegers[] = {0, 7, 1234567};
const FormatArg kReals[] = {1.005, -2.5, 1234.5678, 99.999f};

// What each format printed before the formatter learnt to refuse: the date, or the integers and then the reals.
const std::map<std::string, std::vector<std::string>> kPrinted = {
    {"#,0", {"0", "7", "1,234,567", "1", "-3", "1,235", "100"}},
    {"00", {"00", "07", "1234567", "01", "-03", "1235", "100"}},
    {"D2", {"00", "07", "1234567"}},
    {"D3", {"000", "007", "1234567"}},
    {"X2", {"00", "07", "12D687"}},
    {"F0", {"0", "7", "1234567", "1", "-3", "1235", "100"}},
    {"F1", {"0.0", "7.0", "1234567.0", "1.0", "-2.5", "1234.6", "100.0"}},
    {"F2", {"0.00", "7.00", "1234567.00", "1.01", "-2.50", "1234.57", "100.00"}},
    {"F3", {"0.000", "7.000", "1234567.000", "1.005", "-2.500", "1234.568", "99.999"}},
    {"N0", {"0", "7", "1,234,567", "1", "-3", "1,235", "100"}},
    {"N2", {"0.00", "7.00", "1,234,567.00", "1.01", "-2.50", "1,234.57", "100.00"}},
    {".fffffff", {".1234567"}},
    {"zzz", {"+09:00"}},
    {"HH:mm:ss", {"13:05:09"}},
    {"MM/dd", {"02/09"}},
    {"MMdd", {"0209"}},
    {"yyyy-MM-dd", {"2024-02-09"}},
    {"yyyy-MM-dd'T'HH:mm:ss", {"2024-02-09T13:05:09"}},
    {"yyyy-MM-dd HH:mm:ss", {"2024-02-09 13:05:09"}},
    {"yyyy-MM-dd HH:mm:ss zzz", {"2024-02-09 13:05:09 +09:00"}},
    {"yyyy/M/d", {"2024/2/9"}},
    {"yyyy/M/d H:mm", {"2024/2/9 13:05"}},
    {"yyyy/MM/dd HH:mm", {"2024/02/09 13:05"}},
    {"yyyy/MM/dd HH:mm:ss", {"2024/02/09 13:05:09"}}};

std::vector<std::string> Printed(const std::string& format) {
  if (IsDatePattern(format)) return {ToText(kDate, format)};
  std::vector<std::string> texts;
  for (const FormatArg& value : kIntegers) texts.push_back(ToText(value, format));
  const bool integersOnly = std::toupper(static_cast<unsigned char>(format[0])) == 'D' ||
                            std::toupper(static_cast<unsigned char>(format[0])) == 'X';
  for (const FormatArg& value : kReals) {
    if (!integersOnly) texts.push_back(ToText(value, format));
  }
  return texts;
}

TEST(Format, PrintsEveryFormatOfTheSourcesAsItAlwaysDid) {
  WallClock::SetZoneOffset(TimeSpan::FromHours(9));
  const std::set<std::string> formats = FormatsInSources();
  ASSERT_TRUE(formats.contains("#,0")) << "the sources were not found in " << kSources;
  for (const std::string& format : formats) {
    try {
      const std::vector<std::string> texts = Printed(format);
      if (kPrinted.contains(format)) EXPECT_EQ(texts, kPrinted.at(format)) << format;
    } catch (const FormatError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
}  // namespace Lumo
