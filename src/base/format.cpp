#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/error.h"
#include "base/strings.h"

namespace Lumo {
namespace {

// A number as the decimal digits that a reader would see, so that 1.005 rounds to 1.01.
struct Decimal {
  bool negative = false;
  std::string digits;
  int wholeCount = 0;  // How many of the digits stand before the point.

  static Decimal Of(int64_t value) {
    std::string digits = std::to_string(value);
    if (value < 0) digits.erase(0, 1);
    return {value < 0, digits, static_cast<int>(digits.size())};
  }

  static Decimal Of(double value, int significant) {
    const std::vector<std::string> parts = str::Split(fmt::format("{:.{}e}", std::abs(value), significant - 1), "e");
    Decimal number{value < 0, str::Replace(parts[0], ".", ""), str::ParseInt(parts[1]) + 1};
    if (number.wholeCount < 0) number.digits.insert(0, -std::exchange(number.wholeCount, 0), '0');
    return number;
  }

  void Round(int decimals) {
    const size_t kept = wholeCount + decimals;
    bool carry = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    for (size_t i = kept; carry && i-- > 0;) {
      carry = digits[i] == '9';
      digits[i] = carry ? '0' : static_cast<char>(digits[i] + 1);
    }
    if (carry) {
      digits.insert(0, "1");
      ++wholeCount;
    }
    negative = negative && digits.find_first_not_of('0') != std::string::npos;
  }
};

struct Picture {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  std::string prefix;
  std::string suffix;
};

int CountOf(std::string_view text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

[[noreturn]] void Unsupported(std::string_view format, std::string_view what) {
  throw FormatError("The number format \"" + std::string(format) + "\" " + std::string(what));
}

// A letter and its digit count, such as "N0" or "D2": a standard format. Counts above 99 are not supported.
bool IsStandard(std::string_view format) {
  const bool counted = std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!std::isalpha(static_cast<unsigned char>(format[0])) || !counted) return false;
  if (format.size() > 3) Unsupported(format, "has a digit count above 99");
  return true;
}

// Refuses what Paint would print wrong: sections, escapes and quotes, scaling commas, placeholders outside the run
// of digits, and zeros that stand after a '#' on their side of the point.
void CheckPicture(std::string_view format, size_t first, size_t end) {
  const std::string_view run = format.substr(first, end - first);
  const std::string around = std::string(format.substr(0, first)) + std::string(format.substr(end));
  if (run.find_first_of("#0") == std::string_view::npos) Unsupported(format, "has no digit");
  if (format.find_first_of(";\\'\"") != std::string_view::npos) Unsupported(format, "has sections or quotes");
  if (around.find_first_of("#0.,") != std::string::npos) Unsupported(format, "has digits apart");
  if (CountOf(format, '%') > 1 || str::Contains(format.substr(0, first), "%") || str::Contains(format, "\u2030"))
    Unsupported(format, "scales in a way that is not supported");
  const size_t point = std::min(run.find('.'), run.size());
  const std::string_view whole = run.substr(0, point);
  const std::string_view fraction = run.substr(std::min(point + 1, run.size()));
  if (fraction.find_first_of(".,") != std::string_view::npos)
    Unsupported(format, "has a comma or point after the point");
  for (size_t at = 0; at < whole.size(); ++at) {
    const bool between = at > 0 && at + 1 < whole.size() && whole[at + 1] != ',';
    if (whole[at] == ',' && !between) Unsupported(format, "has a scaling comma");
  }
  const std::string digits = str::Replace(std::string(whole), ",", "");
  if (digits.find('0') != std::string::npos && digits.find('#', digits.find('0')) != std::string::npos)
    Unsupported(format, "has a '#' after a '0'");
  if (fraction.find('#') != std::string_view::npos && fraction.find('0', fraction.find('#')) != std::string_view::npos)
    Unsupported(format, "has a '0' after a '#'");
}

Picture ReadPicture(std::string_view format, bool integer) {
  if (IsStandard(format)) {
    const std::optional<int> count = str::TryParseInt(format.substr(1));
    const int decimals = count.value_or(2);
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
      case 'D':
        if (!integer) Unsupported(format, "is for integers");
        return {.minWhole = std::max(1, count.value_or(1))};
      case 'F':
        return {1, decimals, decimals};
      case 'N':
        return {1, decimals, decimals, true};
      case 'P':
        return {1, decimals, decimals, true, "", "%"};
    }
    Unsupported(format, "is not supported");
  }
  const size_t first = std::min(format.find_first_of("#0.,"), format.size());
  const size_t end = std::min(format.find_first_not_of("#0,.", first), format.size());
  CheckPicture(format, first, end);
  const std::vector<std::string> sides = str::Split(format.substr(first, end - first), ".");
  const std::string fraction = sides.size() > 1 ? sides[1] : "";
  return {CountOf(sides[0], '0'),
          CountOf(fraction, '0'),
          static_cast<int>(fraction.size()),
          CountOf(sides[0], ',') > 0,
          std::string(format.substr(0, first)),
          std::string(format.substr(end))};
}

std::string Paint(Decimal number, const Picture& picture) {
  if (str::Contains(picture.suffix, "%")) number.wholeCount += 2;
  number.Round(picture.maxDecimals);
  std::string whole = number.digits.substr(0, number.wholeCount);
  std::string fraction = number.digits.substr(number.wholeCount);
  whole.erase(0, whole.find_first_not_of('0'));
  if (std::ssize(whole) < picture.minWhole) whole.insert(0, picture.minWhole - whole.size(), '0');
  while (std::ssize(fraction) > picture.minDecimals && fraction.back() == '0') fraction.pop_back();
  for (auto at = std::ssize(whole) - 3; picture.grouped && at > 0; at -= 3) whole.insert(at, ",");
  return (number.negative ? "-" : "") + picture.prefix + whole + (fraction.empty() ? "" : ".") + fraction +
         picture.suffix;
}

std::string IntegerText(int64_t value, std::string_view format) {
  if (format.empty()) return std::to_string(value);
  const bool hex = (format[0] == 'X' || format[0] == 'x') && IsStandard(format);
  if (!hex) return Paint(Decimal::Of(value), ReadPicture(format, true));
  // The width of the integer is not known here, so a negative one has no two's complement to print.
  if (value < 0) Unsupported(format, "is for integers that are not negative");
  const std::string digits =
      fmt::format("{:0{}x}", value, std::clamp(str::TryParseInt(format.substr(1)).value_or(1), 1, 99));
  return format[0] == 'X' ? str::ToUpper(digits) : digits;
}

std::string RealText(double value, int significant, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (format.empty()) return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
  const Picture picture = ReadPicture(format, false);
  return Paint(Decimal::Of(value, significant), picture);
}

// `inside` is "index[,width][:format]".
std::string Placeholder(std::string_view inside, std::span<const FormatArg> args) {
  const size_t colon = std::min(inside.find(':'), inside.size());
  const std::string_view head = inside.substr(0, colon);
  const size_t comma = std::min(head.find(','), head.size());
  const int index = str::ParseInt(head.substr(0, comma));
  if (index < 0 || index >= std::ssize(args)) throw FormatError("No argument for {" + std::string(inside) + "}");
  std::string text = args[index].ToString(inside.substr(std::min(colon + 1, inside.size())));
  if (comma == head.size()) return text;
  const std::string_view widthText = head.substr(comma + 1, head.find(',', comma + 1) - comma - 1);
  const int width = std::clamp(str::ParseInt(widthText), -999, 999);
  const std::string padding(std::max(0, std::abs(width) - str::Utf16Length(text)), ' ');
  return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  switch (kind) {
    case Kind::Integer:
      return IntegerText(integer, format);
    case Kind::Float:
      return RealText(real, 7, format);
    case Kind::Double:
      return RealText(real, 15, format);
    case Kind::Date:
      return format.empty() ? date.ToString() : date.ToString(format);
    case Kind::Text:
      break;
  }
  return text;
}

// Screens build thousands of texts and paths a frame: the text between braces is copied a run at a time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  text.reserve(pattern.size() + 16);
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c != '{' && c != '}') {
      const size_t brace = std::min(pattern.find_first_of("{}", at), pattern.size());
      text.append(pattern.substr(at, brace - at));
      at = brace - 1;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
      text += pattern[++at];
    } else {
      const size_t close = pattern.find('}', at);
      if (c == '}' || close == std::string_view::npos) throw FormatError("Stray brace in " + std::string(pattern));
      text += Placeholder(pattern.substr(at + 1, close - at - 1), args);
      at = close;
    }
  }
  return text;
}

}  // namespace Lumo
