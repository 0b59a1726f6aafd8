/*
 * Looks up a call's path in the shared table of declared changes, names the groups found there,
 * and tells bookkeeping documents from the others by their names alone.
 */
#include "tools/drive/endpoint_rows.h"

#include "api/records/declared_changes.h"

namespace Lumo::Drive {

bool HasRow(const std::string& path) { return DeclaredChangesByPath().contains(path); }

// A path without a row and a row without groups both give an empty list; HasRow tells them apart.
RivalDataList DeclaredChanges(const std::string& path) {
  const auto row = DeclaredChangesByPath().find(path);
  return row == DeclaredChangesByPath().end() ? RivalDataList{} : row->second;
}

const std::set<std::string>& ChangingPaths() {
  static const std::set<std::string> paths = [] {
    std::set<std::string> changing;
    for (const auto& [path, groups] : DeclaredChangesByPath()) {
      if (!groups.empty()) changing.insert(path);
    }
    return changing;
  }();
  return paths;
}

std::string_view RivalDataName(RivalData group) {
  static constexpr std::string_view kNames[] = {"Item",      "QuestProgress", "QuestOpen",    "QuestLimit", "Music",
                                                "Pictorial", "Login",         "Deck",         "Card",       "User",
                                                "Arena",     "Cup",           "LimitedArena", "Raid",       "Labyrinth",
                                                "Mission",   "Present",       "Friend",       "Gacha",      "Nothing"};
  // This checks the count, with Nothing as the last group, but not the order: a group added in the
  // middle needs its name at the same place.
  static_assert(std::size(kNames) == static_cast<size_t>(RivalData::Nothing) + 1);
  return kNames[static_cast<size_t>(group)];
}

// The dot in a prefix matters: "RunCalls.x" matches, while "RunCallsLeft" would not.
bool IsBookkeeping(std::string_view name) {
  return name == "Session" || name == "RunCalls" || name.starts_with("RunCalls.") || name == "RunCallCount" ||
         name == "GivenAnswer[]" || name.starts_with("GivenAnswer.") || name == "KeptAnswers" || name == "Register" ||
         name == "TapCount" || name == "AccountDevices" || name.starts_with("Device.") ||
         name.starts_with("MigrationCode.") || name.starts_with("OutsideAccount.");
}

}  // namespace Lumo::Drive
