// An enemy's resistances, given as text keys in its battle data: the ailments it shrugs off, the debuffs that never
// land on it and the kinds of damage that do not hurt it. Unknown keys do nothing.
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"

namespace Lumo {

class UnitState;
struct DamageData;
struct EnemySkillInvalidSettingData;

class UnitSkillInvalidSetting {
 public:
  void Init(const SharedList<EnemySkillInvalidSettingData>& enemySkillInvalidSettings);
  bool IsInvalidState(const UnitState& state) const;
  bool IsInvalidDamage(const DamageData& damage) const;

  std::vector<std::string> targetTypeList;
};

}  // namespace Lumo
