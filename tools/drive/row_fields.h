// Sets one field of stored rows from a step's words, for the steps that change the server's rows.
#pragma once

#include <vector>

#include "base/record.h"
#include "tools/drive/script.h"

namespace Lumo::Drive {

// "FIELD VALUE" for each of `rows`, which are records of `type`. VALUE is JSON, but a text or date-time is written
// plain.
void SetField(const TypeInfo& type, const std::vector<void*>& rows, Arguments& arguments);

template <class Record>
void SetField(const SharedList<Record>& rows, Arguments& arguments) {
  std::vector<void*> records;
  for (const Shared<Record>& row : rows) records.push_back(row.Get());
  SetField(TypeOf<Record>(), records, arguments);
}

}  // namespace Lumo::Drive
