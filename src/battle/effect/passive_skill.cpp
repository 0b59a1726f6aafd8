/*
 * Builds a unit's passive skills and runs them through a skill effect driver. Support cards wrap
 * the same PassiveSkill type and differ by their StateSource, so both trigger alike.
 * ArmPassiveSkills fills the unit's lists, and AllPassiveSkills joins them for callers that make
 * no difference between the two.
 */
#include "battle/effect/passive_skill.h"

#include "base/seq.h"
#include "battle/effect/immediate_effects.h"
#include "battle/effect/state_skill_effect.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

PassiveSkill::PassiveSkill(const UnitRef& userUnit, const PassiveSkillData& passiveSkillData,
                           const BattleKind* battleKind, StateSource source)
    : skillName(passiveSkillData.name), skillEffectDriver(userUnit, passiveSkillData.skillEffects, source, battleKind) {
  // Done once at construction, so each later triggering works on the filtered effects.
  skillEffectDriver.Filter<StateSkillEffect, ConvertSkillEffect>();
}

SharedList<PassiveSkill> PassiveSkill::CreateArray(const UnitRef& userUnit,
                                                   const SharedList<PassiveSkillData>& passiveSkillArray,
                                                   const BattleKind* battleKind) {
  SharedList<PassiveSkill> skills;
  for (const auto& data : passiveSkillArray) {
    skills.push_back(MakeShared<PassiveSkill>(userUnit, *data, battleKind, StateSource::PassiveSkill));
  }
  return skills;
}

void PassiveSkill::SkillEffectTriggering(bool onlyPermanent) {
  skillEffectDriver.Triggering(*skillEffectDriver.userUnit, onlyPermanent);
}

SharedList<SupportCard> SupportCard::CreateArray(const UnitRef& userUnit, const SharedList<SupportCardData>& cards,
                                                 const BattleKind* battleKind) {
  SharedList<SupportCard> attached;
  for (const auto& card : cards) {
    auto skill = MakeShared<PassiveSkill>(userUnit, *card->passiveSkill, battleKind, StateSource::SupportCard);
    attached.push_back(MakeShared<SupportCard>(SupportCard{card->name, skill}));
  }
  return attached;
}

// A full call builds passiveSkills anew. A limited one leaves the existing entries of both lists
// and only appends an ally's rare-break skills, so repeating it adds them again.
void ArmPassiveSkills(GeneralUnitController& unit, const BattleKind* battleKind, bool isLimited) {
  const UnitData& record = *unit.unitData;
  if (!isLimited) unit.passiveSkills = PassiveSkill::CreateArray(&unit, record.passiveSkills, battleKind);
  if (const AllyUnitData* ally = unit.AsAllyData()) {
    if (!isLimited) unit.supportCards = SupportCard::CreateArray(&unit, ally->supportCards, battleKind);
    // Has to follow the assignment to passiveSkills, which would otherwise drop these skills.
    seq::Append(unit.passiveSkills, PassiveSkill::CreateArray(&unit, ally->rareBreakPassiveSkills, battleKind));
  }
}

SharedList<PassiveSkill> AllPassiveSkills(const GeneralUnitController& unit) {
  // A copy, so adding the cards leaves the unit's own list unchanged.
  SharedList<PassiveSkill> skills = unit.passiveSkills;
  for (const auto& card : unit.supportCards) skills.push_back(card->passiveSkill);
  return skills;
}

}  // namespace Lumo
