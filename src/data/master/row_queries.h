// The tests and picks that the queries of many master tables share.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/seq.h"
#include "base/shared.h"
#include "core/debug.h"

namespace Lumo {

template <class Record>
bool IsValid(const Record& row) {
  return row.valid == 1;
}

// Most periods exclude their end.
template <class Record>
bool IsInWindow(const Record& row, DateTime now) {
  return row.startTime <= now && now < row.closeTime;
}

// Cups and arena seasons include it.
template <class Record>
bool IsRunning(const Record& row, DateTime now) {
  return row.startTime <= now && now <= row.closeTime;
}

// For a row that callers count on. Its absence is a mistake in the master data: it is logged, and the game goes on.
template <class Record>
Shared<Record> Expected(Shared<Record> row) {
  if (!row) Debug::LogError("[MasterData] No matching row: " + TypeName(typeid(Record)));
  return row;
}

template <class Record, class Column>
Column ColumnOf(const Shared<Record>& row, Column Record::* column) {
  return Expected(row) ? (*row).*column : Column();
}

template <class List, class Record>
int Maximum(const List& rows, int Record::* column) {
  Shared<Record> highest;
  for (const Shared<Record>& row : rows) {
    if (!highest || (*row).*column > (*highest).*column) highest = row;
  }
  return ColumnOf(highest, column);
}

template <class List, class Record>
std::vector<int> DistinctValues(const List& rows, int Record::* column) {
  return seq::Distinct(seq::Select(rows, [column](const Shared<Record>& row) { return (*row).*column; }));
}

}  // namespace Lumo
