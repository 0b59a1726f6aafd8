/*
 * Turns delimited text into rows whose cells are found by column name, and converts a cell only
 * when it is asked for. Parse checks no values, so a bad number, flag or colour is logged at each
 * read of it, not while the table loads. The typed getters share one path: Read takes the cell
 * from Text, runs the parser it was handed, and reports through LogError, which adds the row's
 * place.
 */
#include "kits/scenario/scenario_table.h"

#include <optional>

#include "base/engine_log.h"
#include "base/format.h"
#include "base/strings.h"

namespace Lumo {
namespace {

// Inside a quoted cell two quotes stand for one: in "a""b" the second quote closes, the third
// reopens right after a quote and is therefore added, which gives a"b.
std::vector<std::string> SplitCells(std::string_view line, char separator) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  char previous = 0;
  for (const char letter : line) {
    if (letter == '"') {
      quoted = !quoted;
      if (quoted && previous == '"') cells.back() += letter;
    } else if (letter == separator && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += letter;
    }
    previous = letter;
  }
  // Quotes are gone by now, so spaces at the ends of a quoted cell are trimmed too.
  for (std::string& cell : cells) cell = str::Trim(cell);
  return cells;
}

std::optional<bool> TryParseFlag(std::string_view text) {
  if (str::EqualsIgnoreCase(text, "true")) return true;
  if (str::EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

template <class T>
T Read(const ScenarioRow& row, const std::string& column, T fallback, std::optional<T> (*parse)(std::string_view)) {
  const std::string cell = row.Text(column);
  if (cell.empty()) return fallback;
  const std::optional<T> value = parse(cell);
  if (!value) row.LogError(Format("{0} cannot be \"{1}\"", column, cell));
  return value.value_or(fallback);
}

}  // namespace

std::string ScenarioRow::Text(const std::string& column, std::string fallback) const {
  const auto cell = cells.find(column);
  return cell == cells.end() || cell->second.empty() ? std::move(fallback) : cell->second;
}

float ScenarioRow::Number(const std::string& column, float fallback) const {
  return Read(*this, column, fallback, &str::TryParseFloat);
}

bool ScenarioRow::Flag(const std::string& column, bool fallback) const {
  return Read(*this, column, fallback, &TryParseFlag);
}

Color ScenarioRow::Colour(const std::string& column, Color fallback) const {
  return Read(*this, column, fallback, &Color::TryParse);
}

// After the error the empty text is still returned, and the caller goes on with it.
std::string ScenarioRow::Required(const std::string& column) const {
  if (Text(column).empty()) LogError(column + " is missing");
  return Text(column);
}

void ScenarioRow::LogError(const std::string& message) const { EngineLog::Error(Format("{0} ({1})", message, place)); }

ScenarioTable ScenarioTable::Parse(std::string name, std::string_view text, char separator) {
  ScenarioTable table{.name = std::move(name)};
  std::vector<std::string> columns;
  int number = 0;
  for (const std::string& line : str::Split(text, "\n")) {
    // Counted before any line is skipped, so that a row's place gives its line in the text, from
    // 1.
    ++number;
    if (str::Trim(line).empty() || line.starts_with("//")) continue;
    const std::vector<std::string> cells = SplitCells(line, separator);
    if (columns.empty()) {
      columns = cells;
      continue;
    }
    ScenarioRow& row = table.rows.emplace_back();
    row.place = Format("{0}:{1}", table.name, number);
    // A short line leaves its last columns out of the map, which Text treats like empty cells.
    // Cells beyond the named columns are dropped.
    for (size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) row.cells[columns[i]] = cells[i];
  }
  return table;
}

}  // namespace Lumo
