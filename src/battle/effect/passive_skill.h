// A skill that acts without being fired: it hands out its states when a wave starts and when units join or return.
// It never deals damage, heals or changes cool-downs, even when its records name such effects.
#pragma once

#include <string>

#include "battle/data/skill_data.h"
#include "battle/effect/skill_effect_driver.h"

namespace Lumo {

class PassiveSkill {
 public:
  PassiveSkill(const UnitRef& userUnit, const PassiveSkillData& passiveSkillData, const BattleKind* battleKind,
               StateSource source);
  static SharedList<PassiveSkill> CreateArray(const UnitRef& userUnit,
                                              const SharedList<PassiveSkillData>& passiveSkillArray,
                                              const BattleKind* battleKind);

  // The owner's own side first.
  void SelectTargets(const UnitList& allyUnits, const UnitList& enemyUnits) {
    skillEffectDriver.SelectTargets(allyUnits, enemyUnits);
  }
  void SelectAdditionalTargets(const UnitList& targetUnits, bool isEnemy, int aliveNum) {
    skillEffectDriver.SelectAdditionalTargets(targetUnits, isEnemy, aliveNum);
  }
  void SkillEffectTriggering(bool onlyPermanent);

  std::string skillName;

 private:
  SkillEffectDriver skillEffectDriver;
};

// Gives the unit its passive skills and support cards; a battle that limits passive skills spares only those of rarity
// breaks.
void ArmPassiveSkills(GeneralUnitController& unit, const BattleKind* battleKind, bool isLimited);
// The unit's own passive skills, then those of its support cards.
SharedList<PassiveSkill> AllPassiveSkills(const GeneralUnitController& unit);

// A support card as it is attached to a unit in battle.
struct SupportCard {
  static SharedList<SupportCard> CreateArray(const UnitRef& userUnit, const SharedList<SupportCardData>& cards,
                                             const BattleKind* battleKind);

  std::string name;
  Shared<PassiveSkill> passiveSkill;
};

}  // namespace Lumo
