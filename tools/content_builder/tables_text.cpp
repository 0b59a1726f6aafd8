#include "tables_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <set>
#include <span>
#include <sstream>
#include <utility>

#include "tables_formula.h"

namespace Lumo::Tables {
namespace {

constexpr std::chrono::hours kServiceZone{9};

struct Line {
  std::string where;
  std::string keyword;  // "|" for a row
  std::string rest;
  std::vector<Line> body = {};  // of `table`, `sheet`, `for` and `if`
};

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::pair<std::string, std::string> Cut(std::string_view text, std::string_view separator) {
  const size_t at = text.find(separator);
  if (at == text.npos) throw std::runtime_error(fmt::format("expected \"{}\"", Trim(separator)));
  return {Trim(text.substr(0, at)), Trim(text.substr(at + separator.size()))};
}

// Runs `step`, blaming a failure on the line unless a line inside it has been blamed already.
void At(const std::string& where, auto step) {
  try {
    step();
  } catch (const Mistake&) {
    throw;
  } catch (const std::exception& error) {
    throw Mistake(where, error.what());
  }
}

// Gives the `table`, `sheet` and `default` lines of a file, with the others nested in them.
std::vector<Line> Parse(const SourceFile& file) {
  std::vector<Line> top;
  std::vector<Line*> open;
  std::istringstream input(file.text);
  int number = 0;
  for (std::string text; std::getline(input, text);) {
    ++number;
    text = Trim(text);
    if (text.empty() || text.front() == '#') continue;
    const size_t length = text.front() == '|' ? 1 : std::min(text.find(' '), text.size());
    Line line{fmt::format("{}:{}", file.name, number), text.substr(0, length), Trim(text.substr(length))};

    if (line.keyword == "table" || line.keyword == "sheet" || line.keyword == "default") {
      if (open.size() > 1) break;
      open = {&top.emplace_back(std::move(line))};
    } else if (open.empty() || open.front()->keyword == "default") {
      throw Mistake(line.where, "expected \"table\" first");
    } else if (line.keyword == "end") {
      if (open.size() == 1) throw Mistake(line.where, "nothing to end");
      open.pop_back();
    } else {
      Line& added = open.back()->body.emplace_back(std::move(line));
      if (added.keyword == "for" || added.keyword == "if") open.push_back(&added);
    }
  }
  if (open.size() > 1) throw Mistake(open.back()->where, "\"end\" is missing");
  return top;
}

std::string IntegerCell(const std::string& text, bool isComputed, long long limit) {
  if (text.empty()) return "0";
  const long long value = WholePart(text);
  if (!isComputed && ToNumber(text) != static_cast<double>(value)) {
    throw std::runtime_error(text + " is not a whole number");
  }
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
  if (length != 10 && length != 16 && length != 19) return {};
  const auto part = [&](size_t at, char before, int below) {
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
  if (!date.ok()) throw std::runtime_error(fmt::format("\"{}\" is not a date", text));
  const sys_seconds time = sys_days(date) + hours(part[3]) + minutes(part[4]) + seconds(part[5]) - kServiceZone;
  return IntegerCell(std::to_string(time.time_since_epoch().count()), false, INT32_MAX);
}

// Checks a cell against its column's type and gives its one spelling.
std::string Normalise(ColumnType type, const std::string& text, bool isComputed) {
  switch (type) {
    case ColumnType::Int:
      return IntegerCell(text, isComputed, INT32_MAX);
    case ColumnType::Long:
      return IntegerCell(text, isComputed, INT64_MAX);
    case ColumnType::Real:
      if (text.empty()) return "0";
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
      for (const auto& item : Split(text, ','))
        list += (list.empty() ? "" : ",") + IntegerCell(item, isComputed, INT32_MAX);
      return list;
    }
    case ColumnType::Text:
      break;
  }
  return text;
}

// Fills each table when it is first needed, so that a rule may loop over a table that is written anywhere.
class Filler {
 public:
  Filler(TableSet& tables, const std::vector<SourceFile>& files) : tables(tables) {
    for (const SourceFile& file : files) {
      for (const Line& line : Parse(file)) At(line.where, [&] { Declare(line); });
    }
  }

  std::vector<NeededFile> FillAll() {
    for (auto& [name, table] : tables) Fill(table);
    std::vector<NeededFile> files;
    for (const auto& need : needs) At(need.second->where, [&] { ListFiles(*need.first, need.second->rest, files); });
    return files;
  }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  // What is in force at a line of a `table` block.
  struct Block {
    Table& table;
    std::vector<size_t> columns = {};
    Values settings = {};
    Values variables = {};
  };

  void Declare(const Line& line) {
    if (line.keyword == "default") {
      defaults.insert(Cut(line.rest, "="));
      return;
    }
    if (line.keyword == "sheet") {
      Table& sheet = tables.try_emplace(line.rest, Table{.name = line.rest, .isSheet = true}).first->second;
      if (!sheet.isSheet) throw std::runtime_error(line.rest + " is a table");
      AddColumns(sheet, line.body);
    }
    if (!tables.contains(line.rest)) throw std::runtime_error("there is no table " + line.rest);
    blocks[line.rest].push_back(line);
  }

  // A sheet has whatever columns its lines name.
  static void AddColumns(Table& sheet, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
      std::vector<std::string> names;
      if (line.keyword == "columns") names = Split(line.rest, '|');
      if (line.keyword == "set") names = {Cut(line.rest, "=").first};
      for (const std::string& name : names) {
        if (!sheet.Find(name)) sheet.columns.push_back({name, ColumnType::Text});
      }
      AddColumns(sheet, line.body);
    }
  }

  const Table& Fill(Table& table) {
    if (filled.contains(&table)) return table;
    if (!begun.insert(&table).second) throw std::runtime_error(table.name + " is made from itself");
    for (const Line& head : blocks[table.name]) {
      Block block{table};
      Run(head.body, block);
    }
    filled.insert(&table);
    return table;
  }

  void Run(std::span<const Line> lines, Block& block) {
    for (const Line& line : lines) At(line.where, [&] { RunLine(line, block); });
  }

  void RunLine(const Line& line, Block& block) {
    if (line.keyword == "|") {
      AddRow(line, block);
    } else if (line.keyword == "columns") {
      block.columns.clear();
      for (const auto& name : Split(line.rest, '|')) block.columns.push_back(block.table.IndexOf(name));
    } else if (line.keyword == "set") {
      const auto [name, value] = Cut(line.rest, "=");
      block.table.IndexOf(name);
      block.settings[name] = value;
    } else if (line.keyword == "let") {
      const auto [name, formula] = Cut(line.rest, "=");
      std::string value = Evaluate(formula, NamesIn(block));
      block.variables[name] = std::move(value);
    } else if (line.keyword == "if") {
      if (IsTrue(Evaluate(line.rest, NamesIn(block)))) Run(line.body, block);
    } else if (line.keyword == "for") {
      Loop(line, block);
    } else if (line.keyword == "needs") {
      needs.emplace_back(&block.table, &line);
    } else {
      throw std::runtime_error(fmt::format("\"{}\" is no instruction; a row begins with |", line.keyword));
    }
  }

  void Loop(const Line& line, Block& block) {
    const auto [name, source] = Cut(line.rest, " in ");
    if (const auto other = tables.find(source); other != tables.end()) {
      const Table& table = Fill(other->second);
      for (const Row& row : table.rows) {
        for (size_t i = 0; i < row.cells.size(); ++i)
          block.variables[name + "." + table.columns[i].name] = row.cells[i];
        Run(line.body, block);
      }
      return;
    }
    for (const std::string& value : LoopValues(source, NamesIn(block))) {
      block.variables[name] = value;
      Run(line.body, block);
    }
  }

  static std::vector<std::string> LoopValues(const std::string& source, const Names& names) {
    if (source.find("..") == source.npos) return Split(Interpolate(source, names), ',');
    const auto [from, to] = Cut(source, "..");
    std::vector<std::string> values;
    for (auto i = WholePart(Evaluate(from, names)), last = WholePart(Evaluate(to, names)); i <= last; ++i) {
      values.push_back(std::to_string(i));
    }
    return values;
  }

  // `row` and, while a row is being written, its `columns` cells give way to variables of the same name.
  static Names NamesIn(const Block& block, const Values* cells = nullptr) {
    return [&block, cells](std::string_view name) {
      if (const auto found = block.variables.find(name); found != block.variables.end()) return found->second;
      if (cells && cells->contains(name)) return cells->find(name)->second;
      if (name == "row") return std::to_string(block.table.rows.size() + 1);
      throw std::runtime_error(fmt::format("unknown name {}", name));
    };
  }

  void AddRow(const Line& line, Block& block) {
    Table& table = block.table;
    auto written = Split(line.rest, '|');
    while (!written.empty() && written.back().empty()) written.pop_back();
    if (written.size() > block.columns.size()) {
      throw std::runtime_error(fmt::format("{} cells for {} columns", written.size(), block.columns.size()));
    }

    // The written cells come first, so that settings can refer to them.
    Values cells;
    const auto put = [&](const Column& column, const std::string& text) {
      try {
        const bool isComputed = text.starts_with('{');
        cells[column.name] = Normalise(column.type, Interpolate(text, NamesIn(block, &cells)), isComputed);
      } catch (const std::exception& error) {
        throw std::runtime_error(column.name + ": " + error.what());
      }
    };
    for (size_t i = 0; i < written.size(); ++i) {
      if (!written[i].empty()) put(table.columns[block.columns[i]], written[i]);
    }
    Row row{line.where, {}};
    for (const Column& column : table.columns) {
      if (!cells.contains(column.name)) put(column, Unwritten(column, block));
      row.cells.push_back(cells[column.name]);
    }
    table.rows.push_back(std::move(row));
  }

  std::string Unwritten(const Column& column, const Block& block) const {
    for (const Values* values : {&block.settings, &defaults}) {
      if (const auto found = values->find(column.name); found != values->end()) return found->second;
    }
    const bool isRowId = &column == &block.table.columns.front() && column.name.ends_with("Id");
    return isRowId ? std::to_string(block.table.rows.size() + 1) : "";
  }

  static void ListFiles(const Table& table, const std::string& pattern, std::vector<NeededFile>& files) {
    for (const Row& row : table.rows) {
      bool isNamed = true;
      std::string path = Interpolate(pattern, [&](std::string_view column) {
        const std::string& cell = row.cells[table.IndexOf(column)];
        isNamed = isNamed && IsTrue(cell);
        return cell;
      });
      if (isNamed) files.push_back({std::move(path), row.where});
    }
  }

  TableSet& tables;
  std::map<std::string, std::vector<Line>> blocks;
  Values defaults;
  std::set<const Table*> begun;
  std::set<const Table*> filled;
  std::vector<std::pair<const Table*, const Line*>> needs;
};

}  // namespace

std::optional<size_t> Table::Find(std::string_view column) const {
  const auto found = std::ranges::find(columns, column, &Column::name);
  if (found == columns.end()) return std::nullopt;
  return found - columns.begin();
}

size_t Table::IndexOf(std::string_view column) const {
  if (const auto index = Find(column)) return *index;
  throw std::runtime_error(fmt::format("{} has no column {}", name, column));
}

std::vector<NeededFile> FillTables(TableSet& tables, const std::vector<SourceFile>& files) {
  auto needed = Filler(tables, files).FillAll();
  std::erase_if(tables, [](const auto& entry) { return entry.second.isSheet; });
  return needed;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  bool inFormula = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '{' || text[i] == '}') {
      inFormula = text[i] == '{';
    } else if (text[i] == separator && !inFormula) {
      pieces.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  if (!text.empty()) pieces.push_back(Trim(text.substr(start)));
  return pieces;
}

}  // namespace Lumo::Tables
