/*
 * Builds the lookup from an endpoint's path to the groups that its calls change. Reading
 * every_endpoint.def with local meanings of the LUMO_API macros turns its rows into a constant
 * array, so the macros must be redefined before that include. A compile-time check refuses a
 * repeated path, and the first call of DeclaredChangesByPath copies the array into a map. That
 * copy relies on the check, since emplace would silently drop the second of two equal paths.
 */
#include "api/records/declared_changes.h"

#include <iterator>

namespace Lumo {
namespace {

#undef LUMO_API
#undef LUMO_API_SHARED
#undef LUMO_API_ALSO
#undef LUMO_API_READ_AS
#define LUMO_API(name, Req, Res, path, ...) {path, LUMO_REPAIRS(__VA_ARGS__)},
#define LUMO_API_SHARED(name, Req, Res, path, ...) {path, LUMO_REPAIRS(__VA_ARGS__)},
// Expands to nothing, so such a row adds no path to the array.
#define LUMO_API_ALSO(...)
#define LUMO_API_READ_AS(...)
constexpr EndpointInfo kEveryPath[] = {
#include "api/records/every_endpoint.def"
};

constexpr bool SamePath(const char* a, const char* b) {
  while (*a != 0 && *a == *b) ++a, ++b;
  // Equal only if both strings end together: "a/b" and "a/bc" stop with 0 against 'c' and so
  // differ.
  return *a == *b;
}

// A path with two rows would be two endpoints that the server cannot tell apart.
constexpr bool HasEachPathOnce() {
  for (size_t i = 0; i < std::size(kEveryPath); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (SamePath(kEveryPath[i].path, kEveryPath[j].path)) return false;
    }
  }
  return true;
}
static_assert(HasEachPathOnce(), "two endpoints declare one path; several request records on a path share it");

}  // namespace

const std::map<std::string, RivalDataList>& DeclaredChangesByPath() {
  // A static local, filled once on the first call even when threads race for it; later calls
  // return the same map.
  static const std::map<std::string, RivalDataList> table = [] {
    std::map<std::string, RivalDataList> byPath;
    for (const EndpointInfo& endpoint : kEveryPath) byPath.emplace(endpoint.path, endpoint.repairs);
    return byPath;
  }();
  return table;
}

}  // namespace Lumo
