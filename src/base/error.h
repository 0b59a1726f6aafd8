// The exceptions that stand where C++ would have undefined behaviour, and the marker for code that is still to come.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Lumo {

// A null Shared or a stale Ref was followed.
struct NullReference : std::logic_error {
  using logic_error::logic_error;
};

// A text or document does not have the form that its reader expects.
struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);

// The class name without namespaces or template arguments, and the name with them.
std::string TypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);

// The body of a function whose feature does not exist yet. It warns once per place and returns.
void Unbuilt(std::source_location where = std::source_location::current());

}  // namespace Lumo
