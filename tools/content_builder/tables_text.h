// Reads table text (docs/tables.md) and runs its rules. The result is rows of checked cells, still as text.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Tables {

// A mistake in the text; the message begins with "file:line: ".
struct Mistake : std::runtime_error {
  Mistake(const std::string& where, const std::string& message) : runtime_error(where + ": " + message) {}
};

enum class ColumnType { Int, Long, Real, Bool, Text, Date, IntList };

struct Column {
  std::string name;
  ColumnType type;
};

struct Row {
  std::string where;
  std::vector<std::string> cells;  // one per column; a bool is 0 or 1, a date is seconds since 1970
};

struct Table {
  std::string name;
  std::vector<Column> columns;
  std::vector<Row> rows = {};
  bool isSheet = false;  // has no record and only feeds rules

  std::optional<size_t> Find(std::string_view column) const;
  size_t IndexOf(std::string_view column) const;  // throws when there is no such column
};
using TableSet = std::map<std::string, Table, std::less<>>;

struct SourceFile {
  std::string name;
  std::string text;
};

// A file that a row names.
struct NeededFile {
  std::string path;
  std::string where;
};

// Adds the rows that the files describe to the tables, whose columns are given. Throws a Mistake.
std::vector<NeededFile> FillTables(TableSet& tables, const std::vector<SourceFile>& files);

// The trimmed pieces between separators. A separator that is escaped or inside braces does not count.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace Lumo::Tables
