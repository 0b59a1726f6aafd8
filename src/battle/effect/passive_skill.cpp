#include "battle/effect/passive_skill.h"

#include "battle/effect/immediate_effects.h"
#include "battle/effect/state_skill_effect.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

PassiveSkill::PassiveSkill(const UnitRef& userUnit, const PassiveSkillData& passiveSkillData, const BattleKind* battle,
                           StateSource source)
    : skillName(passiveSkillData.name), skillEffectDriver(userUnit, passiveSkillData.skillEffects, source, battle) {
  skillEffectDriver.Filter<StateSkillEffect, ConvertSkillEffect>();
}

SharedList<PassiveSkill> PassiveSkill::CreateArray(const UnitRef& userUnit,
                                                   const SharedList<PassiveSkillData>& passiveSkillArray,
                                                   const BattleKind* battle) {
  SharedList<PassiveSkill> skills;
  for (const auto& data : passiveSkillArray) {
    skills.push_back(MakeShared<PassiveSkill>(userUnit, *data, battle, StateSource::PassiveSkill));
  }
  return skills;
}

void PassiveSkill::SkillEffectTriggering(bool onlyPermanent) {
  skillEffectDriver.Triggering(*skillEffectDriver.userUnit, onlyPermanent);
}

SharedList<SupportCard> SupportCard::CreateArray(const UnitRef& userUnit, const SharedList<SupportCardData>& cards,
                                                 const BattleKind* battle) {
  SharedList<SupportCard> attached;
  for (const auto& card : cards) {
    auto skill = MakeShared<PassiveSkill>(userUnit, *card->passiveSkill, battle, StateSource::SupportCard);
    attached.push_back(MakeShared<SupportCard>(SupportCard{card->name, skill}));
  }
  return attached;
}

}  // namespace Lumo
