// What several save entries are made of: switches under the decimal text of a number, and lists without repeats.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/seq.h"

namespace Lumo {

using FlagMap = OrderedMap<std::string, bool>;

inline void SetFlag(FlagMap& flags, int key, bool on) { flags[std::to_string(key)] = on; }

inline bool FlagOf(const FlagMap& flags, int key, bool whenAbsent = false) {
  const bool* flag = flags.Find(std::to_string(key));
  return flag ? *flag : whenAbsent;
}

inline void AddOnce(std::vector<int>& ids, int id) {
  if (!seq::Contains(ids, id)) ids.push_back(id);
}

}  // namespace Lumo
