// Skill records of the sample battle data, built from tables inside the client with no server and no master data.
// Every call builds new records; a key or id outside a table gives the newly made record, never null.
#pragma once

#include <string>

#include "battle/data/skill_data.h"

namespace Lumo {

class DummySkillData {
 public:
  static Shared<SkillEffectData> GetSkillEffectData(const std::string& effectType);
  static Shared<SkillEffectData> GetRareBreakSkillEffectData(const std::string& effectType);
  static SharedList<PassiveSkillData> GetRareBreakPassiveSkillArray();
  static Shared<PassiveSkillData> GetPassiveSkillData(int id);
  static Shared<SupportCardData> GetSupportCardData(int id);
  static Shared<SpecialAbilityData> GetSpecialAbilityData(int id);
  static Shared<SkillData> GetSkillData(const std::string& skillName);
};

}  // namespace Lumo
