/*
 * Maps a record's key to a new effect object. State keys are tried first, through the unit-state
 * factory; the rest are looked up in a table built at compile time from a list of effect classes.
 * Each class brings its own key, so adding an effect of this kind means adding its class to that
 * list.
 */
#include "battle/effect/skill_effect_factory.h"

#include <array>

#include "battle/effect/cure_effects.h"
#include "battle/effect/damage_effects.h"
#include "battle/effect/immediate_effects.h"
#include "battle/effect/state_skill_effect.h"
#include "battle/state/unit_state_factory.h"

namespace Lumo {
namespace {

struct Maker {
  std::string_view key;
  SkillEffect* (*make)(const Shared<SkillEffectData>&);
};

// Expands to one entry per class. The lambda captures nothing and so converts to the plain
// function pointer that Maker holds. Each class must be concrete and constructible from a record
// alone, which the inherited constructors allow.
template <class... Effects>
constexpr std::array MakersOf{Maker{
    Effects::kClass.key, [](const Shared<SkillEffectData>& record) -> SkillEffect* { return new Effects(record); }}...};

constexpr auto createDic =
    MakersOf<DmgPhysicalSkillEffect, DmgPeculiarSkillEffect, DmgPhysicalInvalidInvincibleSkillEffect,
             DmgPeculiarInvalidInvincibleSkillEffect, DmgPhysicalInvalidDefSkillEffect,
             DmgPeculiarInvalidDefSkillEffect, DmgHpSkillEffect, RecoverySkillEffect, RevivalRatioSkillEffect,
             RevivalFixedSkillEffect, SummonSkillEffect, SummonOneSkillEffect, CurePoisonSkillEffect,
             CureBurnSkillEffect, CureStunSkillEffect, CureSilenceSkillEffect, CureParalysisSkillEffect,
             CureDarknessSkillEffect, CureSleepSkillEffect, CureCharmSkillEffect, CureMadnessSkillEffect,
             CureProvokeSkillEffect, CureSuddenDeathSkillEffect, CureDeepDarknessSkillEffect, CureAllStateSkillEffect,
             CureAllDebuffSkillEffect, ImmDwnCoolTimeSkillEffect, ImmUpCoolTimeSkillEffect, ImmDwnBuffTurnSkillEffect,
             ImmDwnBuffTurnPhysicalSkillEffect, ImmDwnBuffTurnPeculiarSkillEffect, ImmSuddenDeathSkillEffect,
             ParalysisToPoisonSkillEffect, BurnToParalysisSkillEffect, StunToPoisonSkillEffect,
             PoisonToSilenceSkillEffect, ConvertSkillEffect>;

}  // namespace

Shared<SkillEffect> SkillEffectFactory::Create(const Shared<SkillEffectData>& skillEffectData, const UnitRef& userUnit,
                                               StateSource source) {
  // A key known to both factories becomes a state effect, since the table is not reached. The
  // prototype is kept by the effect, which clones it for each target.
  if (auto prototype = UnitStateFactory::Create(source, skillEffectData, userUnit)) {
    return MakeShared<StateSkillEffect>(skillEffectData, prototype);
  }
  const auto maker = std::ranges::find(createDic, skillEffectData->effectType, &Maker::key);
  if (maker == createDic.end()) return nullptr;
  // The maker returns a bare owning pointer, so it is wrapped at once.
  return std::shared_ptr<SkillEffect>(maker->make(skillEffectData));
}

std::vector<std::string> SkillEffectFactory::GetEffectTypeList() {
  std::vector<std::string> keys;
  for (const Maker& maker : createDic) keys.emplace_back(maker.key);
  return keys;
}

}  // namespace Lumo
