// Records as JSON. Enumerations are written as numbers and also read by name; date-times are ISO 8601 texts. Reading
// skips unknown keys, and a field without a key keeps the value it has. A bad document throws FormatError.
#pragma once

#include <string>
#include <string_view>

#include "base/record.h"

namespace Lumo::Json {

std::string WriteValue(const TypeInfo& type, const void* value, bool indented = false);
// With `strict`, an unknown key is an error too: for files that people write.
void ReadValue(const TypeInfo& type, void* value, std::string_view text, bool strict = false);

template <class T>
std::string Write(const T& value, bool indented = false) {
  return WriteValue(TypeOf<T>(), &value, indented);
}

template <class T>
T Read(std::string_view text, bool strict = false) {
  T value{};
  ReadValue(TypeOf<T>(), &value, text, strict);
  return value;
}

}  // namespace Lumo::Json
