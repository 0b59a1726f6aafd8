// Runs all the effects of one skill for one unit: it builds them from their records, chooses their targets together
// so that they share the main ones, and triggers them in record order.
#pragma once

#include "battle/data/state_source.h"
#include "battle/effect/skill_effect.h"

namespace Lumo {

class BattleKind;

// What a special attack did to units' lives; no unit is listed twice.
struct SpecialAttackResultData {
  UnitList deadUnits;
  UnitList revivalUnits;
  UnitList summonUnits;
};

class SkillEffectDriver {
 public:
  // Records with an unknown key are dropped, and so, given the battle's kind, are those meant for another kind or boss.
  SkillEffectDriver(UnitRef userUnit, const SharedList<SkillEffectData>& skillEffects, StateSource source,
                    const BattleKind* battleKind);

  template <class... Kept>
  void Filter() {
    std::erase_if(skillEffectList, [](const Shared<SkillEffect>& effect) { return !(effect->Is<Kept>() || ...); });
  }
  SharedList<SkillEffect> FindSkillEffects(const EffectClass& targetType) const;
  template <class Effect>
  SharedList<Effect> FindSkillEffects() const {
    SharedList<Effect> found;
    for (const auto& effect : FindSkillEffects(Effect::kClass)) found.push_back(effect.template As<Effect>());
    return found;
  }

  // Returns the skill's main targets.
  UnitList SelectTargets(const UnitList& allyUnits, const UnitList& enemyUnits);
  void SelectAdditionalTargets(const UnitList& targetUnits, bool isEnemy, int aliveNum);

  // A passive skill's turn. `onlyPermanent` leaves out the states that have turns or are used up by acting.
  void Triggering(GeneralUnitController& skillUser, bool onlyPermanent);
  // A special attack's turn, with its popups, voices and the roll for an additional attack.
  SpecialAttackResultData Triggering(GeneralUnitController& skillUser, const SkillFiring& firing);

  UnitRef userUnit;
  SharedList<SkillEffect> skillEffectList;

 private:
  UnitList SelectMainTargets(const UnitList& allyUnits, const UnitList& enemyUnits);
  UnitList SelectAllyBase(const UnitList& allyUnits, const UnitList& enemyUnits);
};

}  // namespace Lumo
