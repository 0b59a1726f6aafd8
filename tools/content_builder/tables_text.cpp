/*
 * Turns parsed lines into table rows in two passes. The first goes through all files, creating
 * sheets with their columns, noting defaults and queueing each table's blocks; the second runs the
 * blocks, and a loop over another table fills that one first. Lines run against a Block that holds
 * the current columns, settings and variables. File patterns are expanded last, when all rows
 * exist, and the sheets are dropped before the caller gets the tables back.
 */
#include "tables_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <utility>

#include "tables_formula.h"
#include "tables_lines.h"

namespace Lumo::Tables {
namespace {

// Runs `step`, blaming a failure on the line unless a line inside it has been blamed already.
void At(const std::string& where, auto step) {
  try {
    step();
  } catch (const Mistake&) {
    // Mistake is itself a std::exception, so it has to be caught first; otherwise each enclosing
    // line would put its own position in front again.
    throw;
  } catch (const std::exception& error) {
    throw Mistake(where, error.what());
  }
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
      // A name already in use gives the existing table, so several `sheet` blocks can add to one
      // sheet, while a record's table is refused below.
      Table& sheet = tables.try_emplace(line.rest, Table{.name = line.rest, .isSheet = true}).first->second;
      if (!sheet.isSheet) throw std::runtime_error(line.rest + " is a table");
      AddColumns(sheet, line.body);
    }
    if (!tables.contains(line.rest)) throw std::runtime_error("there is no table " + line.rest);
    blocks[line.rest].push_back(line);
  }

  // A sheet has whatever columns its lines name.
  static void AddColumns(Table& sheet, const std::vector<Line>& lines) {
    // Runs before any rule, because `columns` and `set` look their names up with IndexOf. Bodies
    // are searched too, so a column exists even when the `if` around it does not hold.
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
    // Begun but not filled means that the call is still on the stack: when A loops over B and B
    // over A, the second Fill of A throws here instead of recursing forever.
    if (!begun.insert(&table).second) throw std::runtime_error(table.name + " is made from itself");
    for (const Line& head : blocks[table.name]) {
      // Columns, settings and variables start afresh for each block, but changes made inside an
      // `if` or `for` body last until the block ends.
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
      // Kept as written and worked out anew for each row that uses it, unlike a `let`, which is
      // computed when its line runs.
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
      // Also keeps a block from looping over the table it is writing, whose rows would grow during
      // the loop: Fill throws for that one.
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
    // Both ends count: 2..4 gives 2, 3 and 4, and 3..2 gives nothing.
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
    // A closing | leaves an empty last piece: "a | b |" gives three pieces for two columns, so
    // empty ones at the end are dropped before counting.
    auto written = Split(line.rest, '|');
    while (!written.empty() && written.back().empty()) written.pop_back();
    if (written.size() > block.columns.size()) {
      throw std::runtime_error(fmt::format("{} cells for {} columns", written.size(), block.columns.size()));
    }

    // The written cells come first, so that settings can refer to them.
    Values cells;
    const auto put = [&](const Column& column, const std::string& text) {
      try {
        // Decided on the text as written, since nothing in the interpolated value shows that a
        // formula made it.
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
      // Columns are filled from left to right, so a setting can use the written cells and any
      // column to its left; an unwritten one further right is still an unknown name, unless a
      // variable has it.
      if (!cells.contains(column.name)) put(column, Unwritten(column, block));
      row.cells.push_back(cells[column.name]);
    }
    // Added last, so that `row` and the row id stay the same for all cells, and a failing cell
    // adds no row.
    table.rows.push_back(std::move(row));
  }

  std::string Unwritten(const Column& column, const Block& block) const {
    for (const Values* values : {&block.settings, &defaults}) {
      if (const auto found = values->find(column.name); found != values->end()) return found->second;
    }
    // Compares addresses, so `column` must be the table's own element, not a copy. With 2 rows so
    // far, an unwritten cardMstId in front becomes 3.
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
  // The lines lie in `blocks`, whose lists get no more lines after the constructor, so the
  // pointers hold until ListFiles.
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
      // A flag rather than a depth: the first } ends the formula, even after two {.
      inFormula = text[i] == '{';
    } else if (text[i] == separator && !inFormula) {
      pieces.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  // Empty text gives no pieces, but "a," gives "a" and an empty one.
  if (!text.empty()) pieces.push_back(Trim(text.substr(start)));
  return pieces;
}

}  // namespace Lumo::Tables
