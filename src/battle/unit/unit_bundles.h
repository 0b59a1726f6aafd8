// The names of the bundles that some units need, by kind. Each is listed once, and empty names never.
#pragma once

#include <string>
#include <vector>

#include "base/seq.h"
#include "battle/data/unit_data.h"

namespace Lumo {

struct UnitBundles {
  static UnitBundles Of(const SharedList<UnitData>& records) {
    UnitBundles bundles;
    bundles.Add(records);
    return bundles;
  }

  void Add(const SharedList<UnitData>& records) {
    for (const auto& record : records) {
      if (!record) continue;
      AddName(materials, record->materialName);
      AddName(units, record->assetbundleName);
      for (const auto& skill : record->AllSkills()) {
        AddName(skills, skill->cutinPrefabName);
        AddName(skills, skill->animationPrefabName);
      }
    }
  }

  static void AddName(std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && !seq::Contains(names, name)) names.push_back(name);
  }

  std::vector<std::string> materials;
  std::vector<std::string> units;
  std::vector<std::string> skills;
};

}  // namespace Lumo
