/*
 * Turns the states on a unit into save data and back again when a battle resumes. Saving replaces
 * each state's giver with a side and a position counted from 1. Restoring looks that place up,
 * rebuilds the state through UnitStateFactory and adds it to the condition. Both sides must
 * therefore already hold their units, in the same slots, when states are restored.
 */
#include "battle/unit/unit_state_save.h"

#include "battle/data/battle_save_data.h"
#include "battle/state/unit_condition.h"
#include "battle/state/unit_state_factory.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {
namespace {

using enum QuestBattleSaveUnitStateData::FromSide;

Shared<QuestBattleSaveUnitStateData> Saved(const UnitState& state, const UnitManager& allies,
                                           const UnitManager& enemies) {
  auto saved = state.ConvertToSaveData();
  const UnitRef& giver = state.userUnit;
  if (giver && giver->AsAllyData()) {
    saved->fromSide = Ally;
    // GetUnitIndex gives -1 for a giver that is no longer active, so 0 is stored, which SavedGiver
    // reads as no giver. Slot 2 is stored as 3.
    saved->fromUnitPosition = allies.GetUnitIndex(giver) + 1;
  } else if (giver && giver->AsEnemyData()) {
    saved->fromSide = Enemy;
    saved->fromUnitPosition = enemies.GetUnitIndex(giver) + 1;
  }
  return saved;
}

UnitRef SavedGiver(const QuestBattleSaveUnitStateData& saved, const UnitManager& allies, const UnitManager& enemies) {
  if (saved.fromUnitPosition <= 0 || (saved.fromSide != Ally && saved.fromSide != Enemy)) return {};
  const UnitManager& side = saved.fromSide == Enemy ? enemies : allies;
  return side.GetUnit(saved.fromUnitPosition - 1, true);
}

}  // namespace

SharedList<QuestBattleSaveUnitStateData> UnitStateSave::Convert(const UnitCondition& condition,
                                                                const UnitManager& allies, const UnitManager& enemies) {
  SharedList<QuestBattleSaveUnitStateData> saved;
  for (const auto& state : condition.stateList) saved.push_back(Saved(*state, allies, enemies));
  return saved;
}

void UnitStateSave::Restore(UnitCondition& condition, const SharedList<QuestBattleSaveUnitStateData>& saveUnitStates,
                            const UnitManager& allies, const UnitManager& enemies) {
  for (const auto& saved : saveUnitStates) {
    // An entry without effect data cannot be rebuilt, so it is left out and the rest are still
    // restored.
    if (!saved || !saved->skillEffectData) continue;
    // The battle puts music effects and leader skills on its units itself.
    if (saved->source == StateSource::MusicEffect || saved->source == StateSource::LeaderSkill) continue;
    const auto state =
        UnitStateFactory::Create(saved->source, saved->skillEffectData, SavedGiver(*saved, allies, enemies));
    if (!state) continue;
    // The factory starts a new state, so the saved progress is written over it before the
    // condition receives it.
    state->remainingTurn = saved->remainingTurn;
    state->IsRetortTarget = saved->isRetortTarget;
    condition.AddUnitState(state, nullptr, true);
  }
}

}  // namespace Lumo
