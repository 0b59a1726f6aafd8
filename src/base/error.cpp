/*
 * Makes type names readable for messages and reports unfinished functions once each.
 */
#include "base/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <set>

#include "base/engine_log.h"

namespace Lumo {

void ThrowNullReference(const std::type_info& type) {
  throw NullReference("Followed a null or destroyed " + FullTypeName(type));
}

std::string FullTypeName(const std::type_info& type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = readable ? readable : type.name();
  // The demangled name is allocated with malloc and belongs to the caller; free accepts the null
  // of a failure.
  std::free(readable);
  return name;
}

std::string TypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Template arguments go first, since their own colons would mislead the search below.
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

void Unbuilt(std::source_location where) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  const std::string function = where.function_name();
  {
    // Released before the warning, so this lock is not held while the log takes its own.
    std::lock_guard lock(mutex);
    if (!reported.insert(function).second) return;
  }
  EngineLog::Warning("Not built yet: " + function);
}

}  // namespace Lumo
