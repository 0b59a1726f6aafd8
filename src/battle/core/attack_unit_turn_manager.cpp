/*
 * Decides whose normal attack comes next. Units are registered in attackUnitList, and those whose
 * gauge is full move into turnUnitList, whose front is the unit that acts. A turn runs from
 * DecideNextAttackUnit through GetCurrentAttackUnit to FinishCurrentTurn, which drops the front;
 * gauges fill only when no living unit is left waiting. Revived units register again through a
 * signal.
 */
#include "battle/core/attack_unit_turn_manager.h"

#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/state/random_tool.h"
#include "battle/unit/unit_signals.h"
#include "core/debug.h"

namespace Lumo {
namespace {

void EmptyGauge(GeneralUnitController& unit) {
  unit.CurrentSpeed = 0;
  unit.didAttack = false;
}

// A unit that a revival state or a skill brings back takes turns again.
void TakeTurnsAgain(GeneralUnitController& unit) { AttackUnitTurnManager::Instance()->AddAttackUnit(&unit); }

// The constant exists only so that the listener is added at program start. The manager itself is
// looked up when the signal comes, so it need not exist yet.
[[maybe_unused]] const bool kListening = [] {
  UnitSignals::OnRevived.AddListener(&TakeTurnsAgain);
  return true;
}();

}  // namespace

void AttackUnitTurnManager::Init(const UnitList& allyUnits, const UnitList& enemyUnits) {
  // Cleared before adding, since units that are still listed would be skipped and keep their old
  // gauges.
  attackUnitList.clear();
  AddAttackUnit(Joined(allyUnits, enemyUnits));
  turnUnitList.clear();
}

void AttackUnitTurnManager::AddAttackUnit(const UnitList& unitList) {
  for (const UnitRef& unit : unitList) {
    if (!unit || Holds(attackUnitList, unit)) continue;
    EmptyGauge(*unit);
    attackUnitList.push_back(unit);
  }
  // Shuffles the units registered earlier as well, though their gauges stay as they are.
  RandomTool::Shuffle(attackUnitList);
}

// Leaves turnUnitList alone; the next decision drops the dead from it.
void AttackUnitTurnManager::RemoveAttackUnit(const UnitList& unitList) {
  attackUnitList = UnitsWhere(attackUnitList, [&](const UnitRef& unit) { return !Holds(unitList, unit); });
}

void AttackUnitTurnManager::Reset() {
  RemoveAttackUnit({});  // drops the units that no longer exist
  for (const UnitRef& unit : attackUnitList) EmptyGauge(*unit);
  turnUnitList.clear();
  RandomTool::Shuffle(attackUnitList);
}

void AttackUnitTurnManager::DecideNextAttackUnit(Callback<> afterAction) {
  // Set before the routine starts, so that a caller can wait on the flag straight after this call.
  isDuringDeciding = true;
  turnUnitList = Living(turnUnitList);
  StartRoutine(Decide(std::move(afterAction)));
}

Routine AttackUnitTurnManager::Decide(Callback<> afterAction) {
  while (turnUnitList.empty()) {
    // The whole round is finished even when one unit is ready, so several can become ready in the
    // same frame.
    for (const UnitRef& unit : Living(attackUnitList)) {
      unit->CountUpSpeed();
      if (unit->CurrentSpeed >= unit->MaxSpeed) turnUnitList.push_back(unit);
    }
    co_await NextFrame();
  }
  orderTurnUnitList();
  isDuringDeciding = false;
  afterAction();
}

// The side that did not act last leads, and the sides then alternate. If a player's unit acted
// last and allies with speeds 90 and 80 and an enemy with 70 are ready, the order is 70, 90, 80.
// Once one side runs out, the rest of the other follows by speed.
void AttackUnitTurnManager::orderTurnUnitList() {
  const UnitList bySpeed = seq::SortedByDescending(turnUnitList, [](const UnitRef& unit) { return unit->Spd(); });
  const UnitList first =
      UnitsWhere(bySpeed, [this](const UnitRef& unit) { return unit->IsPlayer() != latestAttackIsPlayer; });
  const UnitList second =
      UnitsWhere(bySpeed, [this](const UnitRef& unit) { return unit->IsPlayer() == latestAttackIsPlayer; });
  turnUnitList.clear();
  for (size_t i = 0; i < bySpeed.size(); ++i) {
    if (i < first.size()) turnUnitList.push_back(first[i]);
    if (i < second.size()) turnUnitList.push_back(second[i]);
  }
}

UnitRef AttackUnitTurnManager::GetCurrentAttackUnit() const {
  if (turnUnitList.empty()) Debug::LogError("攻撃順のユニットの取得に失敗");
  return seq::FirstOrDefault(turnUnitList);
}

void AttackUnitTurnManager::FinishCurrentTurn() {
  if (turnUnitList.empty()) return;
  // A unit that fell in its own turn may have been replaced since.
  if (const UnitRef unit = turnUnitList.front()) {
    unit->didAttack = true;
    // What the gauge held beyond MaxSpeed is lost.
    unit->CurrentSpeed = 0;
    ++unit->turn;
    latestAttackIsPlayer = unit->IsPlayer();
  }
  turnUnitList.erase(turnUnitList.begin());

  // A fast unit may act several times before the slowest has acted once; the turn is counted only
  // then. The fallen are not waited for.
  const UnitList units = Living(attackUnitList);
  if (!seq::All(units, [](const UnitRef& unit) { return unit->didAttack; })) return;
  battleManager->WaveTurnIncrement();
  for (const UnitRef& unit : units) unit->didAttack = false;
}

}  // namespace Lumo
