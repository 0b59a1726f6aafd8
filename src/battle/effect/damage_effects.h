// The effects that hurt: physical and peculiar hits by the damage rules, and the loss of a share of maximum HP.
#pragma once

#include "battle/effect/skill_effect.h"

namespace Lumo {

struct DamageData;

class DamageSkillEffect : public SkillEffect {
  LUMO_EFFECT_CLASS(DamageSkillEffect, SkillEffect, "");
  AffectUnitLifeType AffectUnitLife() const override { return AffectUnitLifeType::Kill; }
  // Hits every target; the survivors may then catch what the user's cause states inflict.
  UnitList Triggering(GeneralUnitController& skillUser, const SkillFiring& firing) override;
  // Without a special attack there is nothing to deal.
  UnitList Triggering(GeneralUnitController&) override { return {}; }

  float attackRatio = record->effectValue;  // a percentage of the user's attack

 protected:
  UnitList ChooseTargets(const UnitList& side, const UnitRef& userUnit) const override;
  UnitList ChooseExtraTargets(const UnitList& extras, const UnitRef& userUnit, int count) const override;

 private:
  UnitList Strike(GeneralUnitController& skillUser, const SkillFiring& firing);
  void InflictCauseStates(GeneralUnitController& skillUser, const UnitList& killed);
};

// The damage rules tell these apart by their class.
LUMO_EFFECT_VARIANT(DmgPhysicalSkillEffect, DamageSkillEffect, "DMG_PHYSICAL");
LUMO_EFFECT_VARIANT(DmgPeculiarSkillEffect, DamageSkillEffect, "DMG_PECULIAR");
LUMO_EFFECT_VARIANT(DmgPhysicalInvalidDefSkillEffect, DmgPhysicalSkillEffect, "DMG_PHYSICAL_INVALID_DEF");
LUMO_EFFECT_VARIANT(DmgPeculiarInvalidDefSkillEffect, DmgPeculiarSkillEffect, "DMG_PECULIAR_INVALID_DEF");
LUMO_EFFECT_VARIANT(DmgPhysicalInvalidInvincibleSkillEffect, DmgPhysicalSkillEffect, "DMG_PHYSICAL_INVALID_INVINCIBLE");
LUMO_EFFECT_VARIANT(DmgPeculiarInvalidInvincibleSkillEffect, DmgPeculiarSkillEffect, "DMG_PECULIAR_INVALID_INVINCIBLE");

// Only carries an attack ratio into the damage rules, for additional damage.
class DummyDamageSkillEffect : public DamageSkillEffect {
  LUMO_EFFECT_CLASS(DummyDamageSkillEffect, DamageSkillEffect, "");
  void SetAttackRatio(float ratio) { attackRatio = ratio; }
};

// No damage rule applies to it: defence, cuts and invincibility play no part.
class DmgHpSkillEffect : public SkillEffect {
  LUMO_EFFECT_CLASS(DmgHpSkillEffect, SkillEffect, "DMG_HP");
  AffectUnitLifeType AffectUnitLife() const override { return AffectUnitLifeType::Kill; }
  UnitList Triggering(GeneralUnitController& skillUser) override;

  float damageRatio = record->effectValue;
};

}  // namespace Lumo
