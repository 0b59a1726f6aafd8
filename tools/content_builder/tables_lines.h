// The lines and cells of table text (docs/tables.md), as the filler in tables_text.cpp reads them: the `table`,
// `sheet` and `default` lines of a file with the lines nested in them, and each cell checked against its column.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables_text.h"

namespace Lumo::Tables {

struct Line {
  std::string where;
  std::string keyword;  // "|" for a row
  std::string rest;
  std::vector<Line> body = {};  // of `table`, `sheet`, `for` and `if`
};

std::string Trim(std::string_view text);
// The trimmed text before and after the first `separator`; throws when there is none.
std::pair<std::string, std::string> Cut(std::string_view text, std::string_view separator);
// Gives the `table`, `sheet` and `default` lines of a file, with the others nested in them. Throws a Mistake.
std::vector<Line> Parse(const SourceFile& file);
// Checks a cell against its column's type and gives its one spelling.
std::string Normalise(ColumnType type, const std::string& text, bool isComputed);

}  // namespace Lumo::Tables
