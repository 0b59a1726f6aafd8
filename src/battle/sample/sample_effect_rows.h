// The rows of the sample effect table and of the sample passive skills.
#pragma once

#include <string>
#include <vector>

namespace Lumo::Sample {

struct EffectRow {
  const char* key;
  int id;
  const char* effectType;  // null: the key itself
  int target;
  float value;
  int turns;
  float probability;
  int targetAttribute = 0;
  int targetTribe = 0;
  int targetCharacter = 0;
  int targetBattle = 0;
  const char* targetBoss = "";
};

struct PassiveRow {
  int id;
  const char* name;
  std::vector<std::string> effects;
};

const std::vector<EffectRow>& EffectRows();
const std::vector<PassiveRow>& PassiveRows();

}  // namespace Lumo::Sample
