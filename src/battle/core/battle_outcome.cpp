// The one place where a battle's outcome is decided, and what every end shares.
#include "battle/core/battle_outcome.h"

#include "battle/hud/pause_panel_controller.h"
#include "battle/skill/battle_skill_manager.h"
#include "battle/unit/unit_manager.h"
#include "core/device_options.h"
#include "engine/animation/tween.h"
#include "kits/device/device.h"

namespace Lumo {
namespace {

int64_t SumHp(const UnitList& units) {
  int64_t sum = 0;
  for (const UnitRef& unit : units) sum += unit->Hp();
  return sum;
}

}  // namespace

// A victory wins over a defeat in the same blow.
bool BattleOutcome::Decide() {
  if (!ground.EnemyUnitManager->CanContinueBattle()) {
    Victory();
    return true;
  }
  if (!ground.AllyUnitManager->CanContinueBattle()) {
    Defeat();
    return true;
  }
  return false;
}

// A second after the last blow, and once the pause panel has closed, the mode hears of it. In a battle of waves it
// is the end of one, and the mode wins the battle after the last.
void BattleOutcome::Victory() {
  Tweens::DelayedCall(1, host.Guard([this] { host.StartRoutine(VictoryOncePauseCloses()); }), true);
}

Routine BattleOutcome::VictoryOncePauseCloses() {
  co_await While([this] { return ground.pausePanelController && ground.pausePanelController->isPause; });
  hooks.EnemyAllDead();
}

// The mode may still bring a friend or a reserve in, or offer to continue; else it calls its defeat a game over.
void BattleOutcome::Defeat() { hooks.AllyAllDead(); }

void BattleOutcome::Retire() {
  if (ground.NowState == BattleGround::SceneState::Cutin) ground.skillManager->ForceStopCutinSkill();
  hooks.GameOver();
}

void BattleOutcome::DecideByHp() {
  const int64_t party = SumHp(ground.AllyUnitManager->GetUnitList(true));
  const int64_t rivals = SumHp(ground.EnemyUnitManager->GetUnitList(true));
  party < rivals ? hooks.GameOver() : hooks.EnemyAllDead();
}

void BattleOutcome::battleEnd() {
  isOver = true;
  device::KeepAwake(false);
  if (!ground.pausePanelController || !ground.pausePanelController->isRetire)
    VibrationManager::Instance()->VibrateIfTurnedOnBattleIsOver();
  ground.skillManager->HideCutinStage();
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
