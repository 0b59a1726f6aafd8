/*
 * Splits table text into a tree of lines and brings cells into one spelling per column type. Parse
 * keeps a stack of open blocks, so that a line lands in the body of the innermost one. Normalise
 * checks a cell against its column, using IntegerCell for whole numbers and DateCell for dates,
 * which become seconds since 1970. Typed cells are held to stricter rules than computed ones.
 */
#include "tables_lines.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <sstream>

#include "tables_formula.h"

namespace Lumo::Tables {
namespace {

// A typed 2.5 throws, while a computed 2.5 is rounded down to 2.
std::string IntegerCell(const std::string& text, bool isComputed, long long limit) {
  if (text.empty()) return "0";
  const long long value = WholePart(text);
  if (!isComputed && ToNumber(text) != static_cast<double>(value)) {
    throw std::runtime_error(text + " is not a whole number");
  }
  // WholePart already refuses sizes from 1e15 up, so that is the limit a Long cell meets first.
  if (std::abs(value) > limit) throw std::runtime_error(text + " is too large");
  return std::to_string(value);
}

// The number that `count` digits at `at` spell, or -1 when they are not all digits.
int Digits(std::string_view text, size_t at, size_t count) {
  int value = 0;
  for (const char digit : text.substr(at, count)) {
    if (digit < '0' || digit > '9') return -1;
    value = value * 10 + (digit - '0');
  }
  return value;
}

// The year, month, day, hour, minute and second of "yyyy-mm-dd", "yyyy-mm-dd hh:mm" or "yyyy-mm-dd hh:mm:ss", with
// the hour below 24 and the minute and second below 60. Any other text gives zeros, which are no date. Written out
// rather than as a regular expression, which cost this file half its compile time.
std::array<int, 6> DateParts(std::string_view text) {
  const size_t length = text.size();
  // The length settles which parts exist, so the reads below stay inside the text.
  if (length != 10 && length != 16 && length != 19) return {};
  const auto part = [&](size_t at, char before, int below) {
    // The character before the digits must be the right separator. Month and day are merely held
    // below 100 here; DateCell lets the calendar judge them.
    const int value = text[at - 1] == before ? Digits(text, at, 2) : -1;
    return value < below ? value : -1;
  };
  const std::array<int, 6> parts = {Digits(text, 0, 4),
                                    part(5, '-', 100),
                                    part(8, '-', 100),
                                    length > 10 ? part(11, ' ', 24) : 0,
                                    length > 10 ? part(14, ':', 60) : 0,
                                    length > 16 ? part(17, ':', 60) : 0};
  if (std::ranges::find(parts, -1) != parts.end()) return {};
  return parts;
}

std::string DateCell(const std::string& text, bool isComputed) {
  using namespace std::chrono;
  if (isComputed && ToNumber(text)) return IntegerCell(text, true, INT32_MAX);  // taken from another table's row
  const std::array<int, 6> part = DateParts(text);
  const year_month_day date = year(part[0]) / part[1] / part[2];
  // Catches days such as 2026-02-30 as well as the zeros DateParts gives for other texts. An empty
  // cell therefore throws here, though it counts as 0 in a number column.
  if (!date.ok()) throw std::runtime_error(fmt::format("\"{}\" is not a date", text));
  // Taking off the zone gives UTC: "1970-01-01 09:00" becomes 0 and "1970-01-02" becomes 54000.
  const sys_seconds time = sys_days(date) + hours(part[3]) + minutes(part[4]) + seconds(part[5]) - kServiceZone;
  // The 32-bit limit refuses times past January 2038.
  return IntegerCell(std::to_string(time.time_since_epoch().count()), false, INT32_MAX);
}

}  // namespace

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// Only the first separator splits: "a = b = c" cut at "=" gives "a" and "b = c".
std::pair<std::string, std::string> Cut(std::string_view text, std::string_view separator) {
  const size_t at = text.find(separator);
  if (at == text.npos) throw std::runtime_error(fmt::format("expected \"{}\"", Trim(separator)));
  return {Trim(text.substr(0, at)), Trim(text.substr(at + separator.size()))};
}

std::vector<Line> Parse(const SourceFile& file) {
  std::vector<Line> top;
  // The front is the current top-level line and the back the innermost open block. The pointers
  // stay valid because a block gets no new siblings until it has left the stack, and a new
  // top-level line replaces the whole stack.
  std::vector<Line*> open;
  std::istringstream input(file.text);
  int number = 0;
  for (std::string text; std::getline(input, text);) {
    ++number;
    text = Trim(text);
    if (text.empty() || text.front() == '#') continue;
    // A row needs no space after its bar: "|1|2" gives the keyword "|" and the rest "1|2".
    const size_t length = text.front() == '|' ? 1 : std::min(text.find(' '), text.size());
    Line line{fmt::format("{}:{}", file.name, number), text.substr(0, length), Trim(text.substr(length))};

    if (line.keyword == "table" || line.keyword == "sheet" || line.keyword == "default") {
      // Leaves the loop with the block still open, so that the check below reports the line that
      // opened it.
      if (open.size() > 1) break;
      open = {&top.emplace_back(std::move(line))};
    } else if (open.empty() || open.front()->keyword == "default") {
      // A default takes no body, so the line after it must be a top-level one too.
      throw Mistake(line.where, "expected \"table\" first");
    } else if (line.keyword == "end") {
      if (open.size() == 1) throw Mistake(line.where, "nothing to end");
      open.pop_back();
    } else {
      Line& added = open.back()->body.emplace_back(std::move(line));
      // These two keywords open a block, and the lines that follow go into it until its "end".
      if (added.keyword == "for" || added.keyword == "if") open.push_back(&added);
    }
  }
  if (open.size() > 1) throw Mistake(open.back()->where, "\"end\" is missing");
  return top;
}

std::string Normalise(ColumnType type, const std::string& text, bool isComputed) {
  switch (type) {
    case ColumnType::Int:
      return IntegerCell(text, isComputed, INT32_MAX);
    case ColumnType::Long:
      return IntegerCell(text, isComputed, INT64_MAX);
    case ColumnType::Real:
      if (text.empty()) return "0";
      // The number keeps its spelling, so "1.50" stays "1.50".
      if (ToNumber(text)) return text;
      throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    case ColumnType::Bool:
      if (text == "true" || text == "1") return "1";
      if (text == "false" || text == "0" || text.empty()) return "0";
      throw std::runtime_error(fmt::format("\"{}\" is neither true nor false", text));
    case ColumnType::Date:
      return DateCell(text, isComputed);
    case ColumnType::IntList: {
      std::string list;
      // IntegerCell never gives an empty text, so `list` is empty only before the first item and
      // the commas fall between items.
      for (const auto& item : Split(text, ','))
        list += (list.empty() ? "" : ",") + IntegerCell(item, isComputed, INT32_MAX);
      return list;
    }
    case ColumnType::Text:
      break;
  }
  return text;
}

}  // namespace Lumo::Tables
