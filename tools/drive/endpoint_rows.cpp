#include "tools/drive/endpoint_rows.h"

#include <map>

#include "api/records/every_endpoint.h"

namespace Lumo::Drive {
namespace {

// Every path once, with what its row declares. The rows of a path's other request records name the first's.
#undef LUMO_API
#undef LUMO_API_SHARED
#undef LUMO_API_ALSO
#undef LUMO_API_READ_AS
#define LUMO_API(name, Req, Res, path, ...) {path, LUMO_REPAIRS(__VA_ARGS__)},
#define LUMO_API_SHARED(name, Req, Res, path, ...) {path, LUMO_REPAIRS(__VA_ARGS__)},
#define LUMO_API_ALSO(...)
#define LUMO_API_READ_AS(...)
const std::map<std::string, RivalDataList>& RowsByPath() {
  static const std::map<std::string, RivalDataList> rows = [] {
    std::map<std::string, RivalDataList> byPath;
    for (const EndpointInfo& endpoint : std::initializer_list<EndpointInfo>{
#include "api/records/every_endpoint.def"
         }) {
      byPath.emplace(endpoint.path, endpoint.repairs);
    }
    return byPath;
  }();
  return rows;
}

}  // namespace

bool HasRow(const std::string& path) { return RowsByPath().contains(path); }

RivalDataList DeclaredChanges(const std::string& path) {
  const auto row = RowsByPath().find(path);
  return row == RowsByPath().end() ? RivalDataList{} : row->second;
}

const std::set<std::string>& ChangingPaths() {
  static const std::set<std::string> paths = [] {
    std::set<std::string> changing;
    for (const auto& [path, groups] : RowsByPath()) {
      if (!groups.empty()) changing.insert(path);
    }
    return changing;
  }();
  return paths;
}

std::string_view RivalDataName(RivalData group) {
  static constexpr std::string_view kNames[] = {
      "Item", "QuestProgress", "QuestOpen", "Music",     "Pictorial", "Login",   "Deck",   "Card",  "User",   "Arena",
      "Cup",  "LimitedArena",  "Raid",      "Labyrinth", "Mission",   "Present", "Friend", "Gacha", "Nothing"};
  static_assert(std::size(kNames) == static_cast<size_t>(RivalData::Nothing) + 1);
  return kNames[static_cast<size_t>(group)];
}

bool IsBookkeeping(std::string_view name) {
  return name == "Session" || name == "RunCalls" || name.starts_with("RunCalls.") || name == "RunCallCount" ||
         name == "GivenAnswer[]" || name == "DeviceRegistry" || name == "Register" || name == "TapCount" ||
         name == "MigrationIndex";
}

}  // namespace Lumo::Drive
