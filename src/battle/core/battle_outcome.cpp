// The one home of a battle's outcome, and what every end shares.
#include "battle/core/battle_outcome.h"

#include "base/seq.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/state/unit_states.h"
#include "battle/unit/unit_manager.h"
#include "core/device_options.h"
#include "engine/animation/tween.h"
#include "engine/scene/host.h"
#include "kits/device/device.h"

namespace Lumo {
namespace {

using enum BattleResult;

int64_t SumHp(const UnitList& units) {
  int64_t sum = 0;
  for (const UnitRef& unit : units) sum += unit->Hp();
  return sum;
}

UnitList Fallen(const UnitManager& side) {
  return UnitsWhere(side.GetUnitList(false), [](const UnitRef& unit) { return !unit->isAlive; });
}

}  // namespace

// The blow's own moment. A side that is down decides the battle unless more is to come for it: another wave, a
// revival, a continue, or someone stepping in, which the end of the action settles (Decide).
void BattleOutcome::Felled() {
  if (IsOver() || !ground.AllyUnitManager || !ground.EnemyUnitManager) return;
  const UnitManager& enemies = *ground.EnemyUnitManager;
  const UnitManager& allies = *ground.AllyUnitManager;
  if (!enemies.CanContinueBattle()) {
    if (hooks.IsLastWave() && !WillStandAgain(enemies)) Set(Won, BattleEnding::Felled);
    return;
  }
  if (allies.CanContinueBattle() || WillStandAgain(allies) || hooks.OffersContinue() || hooks.CanStepIn(Fallen(allies)))
    return;
  Set(Lost, BattleEnding::Felled);
}

// A fallen unit that a revival state will bring back when the action's dead are treated.
bool BattleOutcome::WillStandAgain(const UnitManager& side) const {
  return seq::Any(Fallen(side),
                  [](const UnitRef& unit) { return unit->condition.HasUnitState<AutoRevivalUnitState>(); });
}

// First whoever steps in for the fallen, then what the side that is down brings: a victory wins over a defeat in the
// same blow, but not over one decided before it, and someone stepping in keeps a downed party in the fight.
bool BattleOutcome::Decide(const UnitList& fallen) {
  if (isPresented) return true;
  const bool isSteppedIn =
      !IsLost() && ground.NowState == BattleGround::SceneState::Battle && !fallen.empty() && hooks.StepIn(fallen);
  if (IsWon() || (!IsLost() && !ground.EnemyUnitManager->CanContinueBattle())) {
    if (hooks.IsLastWave()) Set(Won, BattleEnding::Felled);  // where no blow has decided it yet
    Victory();
    return true;
  }
  if (!IsLost() && ground.AllyUnitManager->CanContinueBattle()) return false;
  if (ground.musicSwitchManager) ground.musicSwitchManager->CloseSwitchPanel();  // a field without a HUD has none
  if (isSteppedIn) return false;
  if (!IsLost() && hooks.OffersContinue()) {
    hooks.AllyAllDead();  // the continue's offer: DeclineContinue decides
    return true;
  }
  Set(Lost, BattleEnding::Felled);
  Defeat();
  return true;
}

// A second later, and once the pause panel has closed, the mode shows the victory; in a battle of waves, before the
// last, it is the end of one.
void BattleOutcome::Victory() {
  if (IsWon()) isPresented = true;
  Tweens::DelayedCall(1, host.Guard([this] { host.StartRoutine(RetireAfterVictory()); }), true);
}

Routine BattleOutcome::RetireAfterVictory() {
  co_await While([this] { return ground.isPaused; });
  hooks.EnemyAllDead();
}

void BattleOutcome::Defeat() {
  isPresented = true;
  if (Decision().ending == BattleEnding::Felled) {
    hooks.AllyAllDead();
  } else {
    hooks.GameOver();
  }
}

void BattleOutcome::Retire() {
  if (IsOver() || isRetreatAsked) return;
  if (ground.NowState == BattleGround::SceneState::Cutin) ground.skillManager->ForceStopCutinSkill();
  isRetreatAsked = true;
  if (!hooks.LetsActionEndBeforeRetreat()) TakeRetreat();
}

void BattleOutcome::TakeRetreat() {
  if (isRetreatAsked && Set(Lost, BattleEnding::Retreat)) Defeat();
}

void BattleOutcome::DecideByHp() {
  const int64_t party = SumHp(ground.AllyUnitManager->GetUnitList(true));
  const int64_t rivals = SumHp(ground.EnemyUnitManager->GetUnitList(true));
  if (!Set(party < rivals ? Lost : Won, BattleEnding::LastTurn)) return;
  if (IsLost()) return Defeat();
  isPresented = true;
  hooks.EnemyAllDead();
}

void BattleOutcome::DeclineContinue() {
  if (Set(Lost, BattleEnding::ContinueDeclined)) Defeat();
}

bool BattleOutcome::Set(BattleResult result, BattleEnding ending) {
  if (IsOver()) return false;
  decision = {result, ending};
  decidedFrame = Time::FrameCount();
  hooks.KeepOutcome(decision);
  return true;
}

void BattleOutcome::battleEnd() {
  device::KeepAwake(false);
  if (!IsRetreat()) VibrationManager::Instance()->VibrateIfTurnedOnBattleIsOver();
  ground.skillManager->EndOfBattle();
}

void BattleOutcome::StartAutoTransCoroutine(float waitTime, Callback<> transAction) {
  StopAutoTrans();
  autoTransCoroutine = host.StartRoutine(AutoTransCoroutine(waitTime, std::move(transAction)));
}

void BattleOutcome::StopAutoTrans() {
  if (autoTransCoroutine) std::exchange(autoTransCoroutine, nullptr).Stop();
}

Routine BattleOutcome::AutoTransCoroutine(float waitTime, Callback<> transAction) {
  co_await Seconds(waitTime);
  co_await Until([this] { return ground.NowState == BattleGround::SceneState::Transition; });
  transAction();
  autoTransCoroutine = nullptr;
}

}  // namespace Lumo
