/*
 * Evaluates formulas over texts and fills their results into larger texts. Reader parses and
 * computes in one pass: Formula handles the choice with ? and :, Binary the operators by level,
 * and Operand the values, calls and brackets, which lead back to Formula. Apply and Call turn
 * operand texts into a result text. Evaluate demands that the formula uses up its text, while
 * Interpolate lets a Reader take each placeholder off the front and goes on behind it.
 */
#include "tables_formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Lumo::Tables {
namespace {

// An empty text counts as 0 in arithmetic; any other text that is no number throws.
double Number(std::string_view text) {
  if (text.empty()) return 0;
  if (const auto number = ToNumber(text)) return *number;
  throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

// Fifteen digits hide binary rounding, so 0.1 + 0.2 gives "0.3". Adding 0.0 turns a negative zero
// into a plain one.
std::string Text(double number) { return fmt::format("{:.15g}", number + 0.0); }

// "1.0" equals "1" because both are numbers, but an empty text does not equal "0", since ToNumber
// refuses it.
bool Equal(std::string_view a, std::string_view b) {
  return ToNumber(a) && ToNumber(b) ? Number(a) == Number(b) : a == b;
}

double Calculate(std::string_view op, double a, double b) {
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  if (op == "+") return a + b;
  if (op == "-") return a - b;
  if (op == "*") return a * b;
  if (op == "/") return a / b;
  return op == "%" ? std::fmod(a, b) : std::pow(a, b);
}

// Comparisons and logic give "1" or "0". Both sides are computed by now, so an error on the right
// of || or && throws even when the left decides.
std::string Apply(std::string_view op, const std::string& a, const std::string& b) {
  if (op == "||") return Text(IsTrue(a) || IsTrue(b));
  if (op == "&&") return Text(IsTrue(a) && IsTrue(b));
  if (op == "==" || op == "!=") return Text(Equal(a, b) == (op == "=="));
  return Text(Calculate(op, Number(a), Number(b)));
}

// The day ("2026-07-05") or the time of day ("23:59:00") of a date cell taken from another table's row, for the
// tables that keep the two apart as texts.
std::string DatePart(std::string_view part, long long unixSeconds) {
  using namespace std::chrono;
  const sys_seconds time = sys_seconds(seconds(unixSeconds)) + kServiceZone;
  // Rounding down, not towards zero, keeps the clock positive before 1970. In the service zone 0
  // seconds is 1970-01-01 at 09:00:00.
  const sys_days day = floor<days>(time);
  if (part == "day") {
    const year_month_day date(day);
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
  }
  const hh_mm_ss clock(time - day);
  return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::string Call(std::string_view function, const std::vector<std::string>& arguments) {
  if (function == "pick") {
    const long long index = WholePart(arguments.front());
    // The index itself sits at position 0, so the choices count from 1: pick(2, a, b) gives b.
    if (index < 1 || index >= std::ssize(arguments)) throw std::runtime_error(fmt::format("pick has no {}", index));
    return arguments.at(index);
  }
  // The values compare as numbers, but the winner is returned as it was spelled.
  if (function == "min") return std::ranges::min(arguments, {}, Number);
  if (function == "max") return std::ranges::max(arguments, {}, Number);
  if (arguments.size() == 1) {
    if (function == "day" || function == "clock") return DatePart(function, WholePart(arguments.front()));
    if (function == "floor") return std::to_string(WholePart(arguments.front()));
    // The small deduction keeps a result such as 3.0000000001 from becoming 4.
    if (function == "ceil") return Text(std::ceil(Number(arguments.front()) - 1e-9));
    if (function == "round") return Text(std::round(Number(arguments.front())));
  }
  throw std::runtime_error(fmt::format("no function {} of {} values", function, arguments.size()));
}

// Evaluates while it reads, by precedence climbing.
class Reader {
 public:
  // Holds a view and a reference, so the text and the names must outlive the reader.
  Reader(std::string_view text, const Names& names) : rest(text), names(names) {}

  // Both branches are read and so computed: an unknown name throws even in the branch not chosen.
  // Reading the last part as a Formula lets choices chain, as in a ? b : c ? d : e.
  std::string Formula() {
    const std::string value = Binary(0);
    if (!Take("?")) return value;
    const std::string yes = Formula();
    Expect(":");
    const std::string no = Formula();
    return IsTrue(value) ? yes : no;
  }

  bool Take(std::string_view token) {
    SkipSpace();
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) throw std::runtime_error(fmt::format("expected {} before \"{}\"", token, rest));
  }

  std::string_view Rest() const { return rest; }

 private:
  struct Operator {
    std::string_view token;
    int level;
  };
  static constexpr int kPowerLevel = 6;
  // Order matters for tokens that start alike: with < ahead of <=, the = would be left over.
  static constexpr Operator kOperators[] = {{"||", 0}, {"&&", 1}, {"==", 2}, {"!=", 2},         {"<=", 3},
                                            {">=", 3}, {"<", 3},  {">", 3},  {"+", 4},          {"-", 4},
                                            {"*", 5},  {"/", 5},  {"%", 5},  {"^", kPowerLevel}};

  // In 1 + 2 * 3 the + of level 4 reads its right side from level 5 up, which takes 2 * 3 whole
  // and gives 7.
  std::string Binary(int lowestLevel) {
    std::string value = Operand();
    for (;;) {
      const auto op = std::ranges::find_if(kOperators, [&](const Operator& candidate) {
        // The level is tested first because Take removes the token, and a weaker operator has to
        // stay for an outer call.
        return candidate.level >= lowestLevel && Take(candidate.token);
      });
      if (op == std::end(kOperators)) return value;
      // Reading the right side one level higher groups from the left, so 10 - 3 - 2 is 5. The cap
      // makes ^ group from the right, so 2 ^ 3 ^ 2 is 2 ^ 9, or 512.
      value = Apply(op->token, value, Binary(std::min(op->level + 1, kPowerLevel)));
    }
  }

  std::string Operand() {
    // The minus covers a whole power, so -2 ^ 2 is -4, whereas ! covers a single operand.
    if (Take("-")) return Text(-Number(Binary(kPowerLevel)));
    if (Take("!")) return Text(!IsTrue(Operand()));
    if (Take("(")) return ClosedBy(")", Formula());
    // TakeWhile skips no spaces, so those after the opening quote are kept.
    if (Take("\"")) return ClosedBy("\"", TakeWhile([](char c) { return c != '"'; }));

    const std::string word = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    if (word.empty()) throw std::runtime_error(fmt::format("expected a value before \"{}\"", rest));
    if (ToNumber(word)) return word;
    if (!Take("(")) return names(word);
    // At least one argument is read, which Call relies on when it looks at the front one.
    std::vector arguments{Formula()};
    while (Take(",")) arguments.push_back(Formula());
    return ClosedBy(")", Call(word, arguments));
  }

  std::string ClosedBy(std::string_view token, std::string value) {
    Expect(token);
    return value;
  }

  std::string TakeWhile(auto belongs) {
    std::string taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
    rest.remove_prefix(taken.size());
    return taken;
  }

  void SkipSpace() {
    TakeWhile([](char c) { return c == ' '; });
  }

  std::string_view rest;
  const Names& names;
};

// Reads "formula}" or "formula:width}" off the front of `text`.
std::string TakePlaceholder(std::string_view& text, const Names& names) {
  Reader reader(text, names);
  std::string value = reader.Formula();
  // {7:3} gives 007. The value is rounded down first, and a minus sign takes up one of the places.
  if (reader.Take(":")) value = fmt::format("{:0{}}", WholePart(value), WholePart(reader.Formula()));
  reader.Expect("}");
  text = reader.Rest();
  return value;
}

}  // namespace

std::optional<double> ToNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "3x" is no number. from_chars also reads "inf" and "nan",
  // which the last test leaves as ordinary texts.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

long long WholePart(std::string_view number) {
  const double value = Number(number);
  if (std::abs(value) >= 1e15) throw std::runtime_error(fmt::format("{} is too large", number));
  // 2.9999999999 gives 3, while 2.9 gives 2 and -0.5 gives -1.
  return static_cast<long long>(std::floor(value + 1e-9));
}

// Zero in any spelling is false, and a text that is no number is true, even "false".
bool IsTrue(std::string_view value) { return !value.empty() && ToNumber(value) != 0.0; }

std::string Evaluate(std::string_view formula, const Names& names) {
  Reader reader(formula, names);
  std::string value = reader.Formula();
  // Trailing spaces are gone by now, since Formula ends with a Take that skips them.
  if (!reader.Rest().empty()) throw std::runtime_error(fmt::format("unexpected \"{}\"", reader.Rest()));
  return value;
}

std::string Interpolate(std::string_view text, const Names& names) {
  std::string result;
  while (!text.empty()) {
    const char c = text.front();
    text.remove_prefix(1);
    if (c == '{') {
      // The reader finds the closing brace, so one inside quotes does not end the placeholder.
      result += TakePlaceholder(text, names);
    } else if (c == '\\' && !text.empty()) {
      // An escaped n is a line break and any other escaped character stands for itself. A
      // backslash at the very end is kept.
      result += text.front() == 'n' ? '\n' : text.front();
      text.remove_prefix(1);
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace Lumo::Tables
