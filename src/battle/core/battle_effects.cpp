// The lasting effects that come from the party: its music, leader skills, passive skills and special abilities.
#include "battle/core/battle_effects.h"
#include "battle/effect/passive_skill.h"
#include "battle/state/unit_state_factory.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {
namespace {

// Skills are leader skills or special abilities: anything with a list of effect records.
template <class Skill>
void ReplaceStates(const BattleEffects& battle, const UnitRef& unit, StateSource source,
                   const SharedList<Skill>& skills, const UnitRef& giver) {
  // Whatever this source gave the unit before goes first, so a repeated call replaces the states
  // instead of adding to them. With an empty list of skills the call only clears.
  unit->condition.RemoveState(source);
  for (const auto& skill : skills) {
    if (!skill) continue;
    for (const auto& effect : skill->skillEffects) {
      if (battle.IsMeantForThisBattle(*effect))
        unit->condition.AddUnitState(UnitStateFactory::Create(source, effect, giver));
    }
  }
}

}  // namespace

bool BattleEffects::IsMeantForThisBattle(const SkillEffectData& effect) const {
  return kind.IsMeantForThisBattle(effect);
}

// Unlike ReplaceStates, this takes no earlier MusicEffect states away, so each call hands the
// effects to the units anew.
void BattleEffects::loadMusicEffect(const UnitList& targetUnits, const SharedList<SkillEffectData>& musicEffects) {
  for (const UnitRef& unit : targetUnits) {
    for (const auto& effect : musicEffects) {
      // None means that the effect has no limit. Otherwise only the type of battle is compared
      // here, without the fuller test of IsMeantForThisBattle.
      if (effect->targetBattle != SkillEffectData::TargetBattleType::None && effect->targetBattle != kind.BattleType())
        continue;
      unit->condition.AddUnitState(UnitStateFactory::Create(StateSource::MusicEffect, effect));
    }
  }
}

// Leader effects are added without a giver, whereas a special ability names its own unit as one.
void BattleEffects::reloadLeaderEffect(const UnitList& targetUnits, const SharedList<PassiveSkillData>& leaderSkills) {
  for (const UnitRef& unit : targetUnits) ReplaceStates(*this, unit, StateSource::LeaderSkill, leaderSkills, nullptr);
}

// A unit without ally data is left as it is, and its SpecialAbility states are not even cleared.
void BattleEffects::ReloadSpecialAbilityEffect(const UnitRef& unit) {
  if (const AllyUnitData* ally = unit->AsAllyData())
    ReplaceStates(*this, unit, StateSource::SpecialAbility, ally->specialAbilities, unit);
}

void BattleEffects::ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent) {
  ReloadPassiveEffect(userUnit, ground.AllyUnitManager->GetUnitList(true), ground.EnemyUnitManager->GetUnitList(true),
                      onlyPermanent);
}

void BattleEffects::ReloadPassiveEffect(const UnitRef& userUnit, const UnitList& allyUnits, const UnitList& enemyUnits,
                                        bool onlyPermanent) {
  // SelectTargets takes the user's own side first and the opposing side second. For an enemy user
  // the two lists therefore change places: enemyUnits comes first, then allyUnits.
  const bool isPlayer = userUnit->IsPlayer();
  for (const auto& skill : AllPassiveSkills(*userUnit)) {
    skill->SelectTargets(isPlayer ? allyUnits : enemyUnits, isPlayer ? enemyUnits : allyUnits);
    skill->SkillEffectTriggering(onlyPermanent);
  }
}

// The fallen are searched too, so that none of them keeps a state from this unit. The giver
// narrows the removal: passive states that came from other units stay.
void BattleEffects::RemovePassiveEffectByUnit(const UnitRef& userUnit) {
  for (const UnitRef& unit : ground.AllUnits(false)) {
    unit->condition.RemoveState(StateSource::PassiveSkill, &*userUnit);
    unit->condition.RemoveState(StateSource::SupportCard, &*userUnit);
  }
}

void BattleEffects::ReceivePassiveEffect(const UnitList& receiveUnitList, bool isPlayerSide) {
  for (const UnitRef& giver : ground.AllUnits(true)) {
    // A giver that is itself among the receivers is skipped, so newcomers get nothing from each
    // other here. The last argument is true when the sides differ: a player's unit giving to
    // enemies compares true with false.
    if (!Holds(receiveUnitList, giver)) receivePassiveEffect(receiveUnitList, giver, giver->IsPlayer() != isPlayerSide);
  }
}

void BattleEffects::receivePassiveEffect(const UnitList& receiveUnits, const UnitRef& giveUnit, bool isFromEnemy) {
  const int aliveNum = ground.AllyUnitManager->GetAliveUnitCount();  // whichever side receives
  for (const auto& skill : AllPassiveSkills(*giveUnit)) {
    skill->SelectAdditionalTargets(receiveUnits, isFromEnemy, aliveNum);
    skill->SkillEffectTriggering(false);
  }
}

void BattleEffects::AllUnitRefresh(bool onlyAlive) {
  for (const UnitRef& unit : ground.AllUnits(onlyAlive)) unit->condition.Refresh();
}

// The search starts at 1, so a field without enemies is laid out as Normal, as are sizes 1 and 2.
// Fallen enemies count as well.
void BattleEffects::ModeSettingByEnemySize() {
  int largest = 1;
  for (const UnitRef& unit : ground.EnemyUnitManager->GetUnitList(false)) largest = std::max(largest, unit->Size());
  if (largest <= 2) ground.mode = BattleGround::ModeType::Normal;
  if (largest == 3) ground.mode = BattleGround::ModeType::Large;
  if (largest == 4) ground.mode = BattleGround::ModeType::ExtraLarge;
  // The managers get the layout as a number (Normal 0, Large 1, ExtraLarge 2), so the order of
  // ModeType must not change without them.
  ground.AllyUnitManager->ChangeUnitPosition(static_cast<int>(ground.mode));
  ground.EnemyUnitManager->ChangeUnitPosition(static_cast<int>(ground.mode));
}

}  // namespace Lumo
