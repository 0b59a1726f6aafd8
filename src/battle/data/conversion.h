// Shared by the conversions from the server's battle records. Malformed battle data is rejected with an exception.
#pragma once

#include <string>

#include "base/error.h"
#include "base/shared.h"

namespace Lumo {

template <class Record>
Record& Required(const Shared<Record>& record, const char* key) {
  if (!record) throw FormatError(std::string("The battle data lacks ") + key);
  return *record;
}

// Null stays null.
template <class Converted, class Record>
Shared<Converted> ConvertIfPresent(const Shared<Record>& record) {
  return record ? Converted::CreateFromServerData(*record) : nullptr;
}

template <class Converted, class Record, class... Context>
SharedList<Converted> CreateArrayFromServerData(const SharedList<Record>& records, const Context&... context) {
  SharedList<Converted> converted;
  for (const auto& record : records)
    converted.push_back(Converted::CreateFromServerData(Required(record, "a list entry"), context...));
  return converted;
}

}  // namespace Lumo
