// The tables that scenarios and their settings are written in. The first line names the columns; blank lines and those
// that start with "//" are left out, and a cell in double quotes may hold the separator.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace Lumo {

struct ScenarioRow {
  std::map<std::string, std::string> cells;
  std::string place;  // "file:line"

  // An empty cell gives the fallback. So does one that cannot be read, after an error in the log.
  std::string Text(const std::string& column, std::string fallback = "") const;
  float Number(const std::string& column, float fallback) const;
  bool Flag(const std::string& column, bool fallback) const;
  Color Colour(const std::string& column, Color fallback) const;
  // Logs an error when the cell is empty.
  std::string Required(const std::string& column) const;

  void LogError(const std::string& message) const;
};

struct ScenarioTable {
  static ScenarioTable Parse(std::string name, std::string_view text, char separator);

  std::string name;
  std::vector<ScenarioRow> rows;
};

}  // namespace Lumo
