/*
 * Turns a skill's records into effects, aims them at common targets and runs them. Selection takes
 * two passes: the first finds a base for each side, the second has each effect narrow or widen
 * that base by its own count. The lists stay in the effects until one of the Triggering methods
 * acts on them. The special-attack version also gathers what every effect did, so that popups,
 * voices and the additional-attack roll come once all effects have run.
 */
#include "battle/effect/skill_effect_driver.h"

#include "battle/data/game_speed_container.h"
#include "battle/effect/battle_kind.h"
#include "battle/effect/damage_effects.h"
#include "battle/effect/skill_effect_factory.h"
#include "battle/effect/state_skill_effect.h"
#include "battle/state/state_families.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_lines.h"
#include "screen/coroutine_manager.h"

namespace Lumo {
namespace {

using Side = SkillEffect::TargetSideType;

const UnitState* StateOf(const SkillEffect& effect) {
  return effect.Is<StateSkillEffect>() ? static_cast<const StateSkillEffect&>(effect).unitState.Get() : nullptr;
}

// Both parameters are taken by value because the coroutine outlives its caller's data. The unit is
// tested before every popup, since it may be gone after a wait.
Routine AppearSkillEffectSummaries(UnitRef unitController, std::vector<std::string> effectTypes) {
  for (const std::string& key : effectTypes) {
    if (!unitController) break;
    EffectSignals::OnStateReceived.Dispatch(*unitController, key);
    co_await Seconds(BattleSeconds(0.3f));
  }
}

// What the effects of one special attack have done so far.
struct Outcome {
  void Note(const SkillEffect& effect, const UnitRef& unit) {
    using enum SkillEffect::AffectUnitLifeType;
    if (effect.AffectUnitLife() == Kill) AddOnce(result.deadUnits, unit);
    if (effect.AffectUnitLife() == Revive) AddOnce(result.revivalUnits, unit);
    if (effect.AffectUnitLife() == Summon) AddOnce(result.summonUnits, unit);
    const UnitState* state = StateOf(effect);
    if (!state) return;
    if (state->Is<NegativeUnitState>()) AddOnce(negativeReceivers, unit);
    // One entry per unit lets its popups play one after another while those of other units run
    // alongside. Keys are not merged: two states received give two popups, 0.3 battle seconds
    // apart.
    auto summary = std::ranges::find(summaries, unit, &Summary::unit);
    if (summary == summaries.end()) summary = summaries.insert(summary, {unit, {}});
    summary->effectTypes.push_back(effect.effectType);
  }

  struct Summary {
    UnitRef unit;
    std::vector<std::string> effectTypes;
  };

  SpecialAttackResultData result;
  UnitList negativeReceivers;
  UnitList opposingTargets;
  std::vector<Summary> summaries;
};

}  // namespace

SkillEffectDriver::SkillEffectDriver(UnitRef user, const SharedList<SkillEffectData>& skillEffects, StateSource source,
                                     const BattleKind* battleKind)
    : userUnit(std::move(user)) {
  for (const auto& record : skillEffects) {
    // Without a battle kind no record is filtered out here.
    if (battleKind && !battleKind->IsMeantForThisBattle(*record)) continue;
    if (auto effect = SkillEffectFactory::Create(record, userUnit, source)) skillEffectList.push_back(effect);
  }
}

SharedList<SkillEffect> SkillEffectDriver::FindSkillEffects(const EffectClass& targetType) const {
  SharedList<SkillEffect> found;
  // Asking for the root class finds nothing, although every effect would match it.
  if (&targetType == &SkillEffect::kClass) return found;
  std::ranges::copy_if(skillEffectList, std::back_inserter(found),
                       [&](const auto& effect) { return effect->Is(targetType); });
  return found;
}

UnitList SkillEffectDriver::SelectTargets(const UnitList& allyUnits, const UnitList& enemyUnits) {
  if (skillEffectList.size() == 1) {
    skillEffectList.front()->SelectTargets(allyUnits, enemyUnits, userUnit);
    return skillEffectList.front()->targetUnitList;
  }
  // Suppose damage picks 3 enemies. A debuff with a count of 1 then takes one of those 3, and one
  // with a count of 5 keeps all 3 and seeks 2 more. Choosing separately could scatter one skill
  // over unrelated units.
  const UnitList mainTargets = SelectMainTargets(allyUnits, enemyUnits);
  const UnitList allyBase = SelectAllyBase(allyUnits, enemyUnits);
  for (const auto& effect : skillEffectList) {
    const bool isAlly = effect->TargetSide() == Side::Ally;
    const UnitList& base = isAlly ? allyBase : mainTargets;
    // No base means that nothing was found to share, so the effect makes its own choice.
    if (base.empty()) {
      effect->SelectTargets(allyUnits, enemyUnits, userUnit);
    } else {
      effect->SelectTargetsOnBase(base, isAlly ? allyUnits : enemyUnits, userUnit);
    }
  }
  return mainTargets;
}

// Those of the first damage effect, or else those of the widest effect on the other side.
UnitList SkillEffectDriver::SelectMainTargets(const UnitList& allyUnits, const UnitList& enemyUnits) {
  if (const auto damages = FindSkillEffects<DamageSkillEffect>(); !damages.empty()) {
    damages.front()->SelectTargets(allyUnits, enemyUnits, userUnit);
    if (!damages.front()->targetUnitList.empty()) return damages.front()->targetUnitList;
  }
  Shared<SkillEffect> widest;
  for (const auto& effect : skillEffectList) {
    // The strict comparison lets the earlier effect win a tie. Width here is the count asked for,
    // not the number of units found.
    if (effect->TargetSide() == Side::Enemy && (!widest || effect->targetNum > widest->targetNum)) widest = effect;
  }
  if (!widest) return {};
  widest->SelectTargets(allyUnits, enemyUnits, userUnit);
  return widest->targetUnitList;
}

// The longest choice of any effect on the user's side.
UnitList SkillEffectDriver::SelectAllyBase(const UnitList& allyUnits, const UnitList& enemyUnits) {
  UnitList base;
  for (const auto& effect : skillEffectList) {
    if (effect->TargetSide() != Side::Ally) continue;
    effect->SelectTargets(allyUnits, enemyUnits, userUnit);
    // Compares the units really chosen: with lists of 1, 3 and 3, the first list of 3 becomes the
    // base.
    if (effect->targetUnitList.size() > base.size()) base = effect->targetUnitList;
  }
  return base;
}

void SkillEffectDriver::SelectAdditionalTargets(const UnitList& targetUnits, bool isEnemy, int aliveNum) {
  for (const auto& effect : skillEffectList) effect->SelectAdditionalTargets(targetUnits, isEnemy, aliveNum);
}

void SkillEffectDriver::Triggering(GeneralUnitController& skillUser, bool onlyPermanent) {
  for (const auto& effect : skillEffectList) {
    const UnitState* state = StateOf(*effect);
    // Effects that give no state have nothing permanent to hand out, so onlyPermanent skips them
    // as well.
    if (!onlyPermanent || (state && state->isPermanent && !state->IsLimitCount())) effect->Triggering(skillUser);
  }
}

SpecialAttackResultData SkillEffectDriver::Triggering(GeneralUnitController& skillUser, const SkillFiring& firing) {
  Outcome outcome;
  // Refers to the live list, so each check below sees the deaths noted up to that moment.
  const UnitList& dead = outcome.result.deadUnits;
  // A copy, and no use of members below: a skill that converts itself replaces this driver while it runs.
  for (const auto& effect : SharedList<SkillEffect>(skillEffectList)) {
    for (const UnitRef& unit : effect->Triggering(skillUser, firing)) outcome.Note(*effect, unit);
    // Goes through all chosen targets, not just the changed ones, so an opponent that resisted a
    // state still counts for the additional attack. This effect's kills are noted first, which
    // keeps them out.
    for (const UnitRef& unit : effect->targetUnitList) {
      if (unit && unit->IsPlayer() != skillUser.IsPlayer() && !Holds(dead, unit))
        AddOnce(outcome.opposingTargets, unit);
    }
  }
  for (const auto& [unit, effectTypes] : outcome.summaries) {
    CoroutineManager::Instance()->InvokeCoroutine(AppearSkillEffectSummaries(unit, effectTypes));
  }
  // Waits until all effects are done, so a unit that got a bad state and was killed by a later
  // effect stays silent.
  for (const UnitRef& unit : outcome.negativeReceivers) {
    if (!Holds(dead, unit)) UnitLines::OnSuffering.Dispatch(*unit);
  }
  skillUser.JudgeForAdditionalAttack(DamageData::SourceType::SpecialAttack, outcome.opposingTargets);
  return outcome.result;
}

}  // namespace Lumo
