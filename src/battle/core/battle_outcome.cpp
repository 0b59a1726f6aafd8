// The one place where a battle's outcome is decided, and what every end shares.
#include "battle/core/battle_outcome.h"

#include "battle/hud/pause_panel_controller.h"
#include "battle/skill/battle_skill_manager.h"
#include "battle/skill/music_switch_manager.h"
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

// First whoever steps in for the fallen, then the outcome, once: a victory wins over a defeat in the same blow, and
// someone stepping in keeps a downed party in the fight.
bool BattleOutcome::Decide(const UnitList& fallen) {
  const bool isSteppedIn =
      ground.NowState == BattleGround::SceneState::Battle && !fallen.empty() && hooks.StepIn(fallen);
  if (!ground.EnemyUnitManager->CanContinueBattle()) {
    Victory();
    return true;
  }
  if (ground.AllyUnitManager->CanContinueBattle()) return false;
  if (ground.musicSwitchManager) ground.musicSwitchManager->CloseSwitchPanel();  // a field without a HUD has none
  if (isSteppedIn) return false;
  hooks.AllyAllDead();
  return true;
}

// The mode keeps its victory at once; a second later, and once the pause panel has closed, it shows it. In a battle
// of waves it is the end of one, and the mode wins the battle after the last.
void BattleOutcome::Victory() {
  hooks.KeepVictory();
  Tweens::DelayedCall(1, host.Guard([this] { host.StartRoutine(RetireAfterVictory()); }), true);
}

Routine BattleOutcome::RetireAfterVictory() {
  co_await While([this] { return ground.pausePanelController && ground.pausePanelController->isPause; });
  hooks.EnemyAllDead();
}

void BattleOutcome::Retire() {
  if (ground.NowState == BattleGround::SceneState::Cutin) ground.skillManager->ForceStopCutinSkill();
  hooks.GameOver();
}

void BattleOutcome::DecideByHp() {
  const int64_t party = SumHp(ground.AllyUnitManager->GetUnitList(true));
  const int64_t rivals = SumHp(ground.EnemyUnitManager->GetUnitList(true));
  if (party < rivals) return hooks.GameOver();
  hooks.KeepVictory();
  hooks.EnemyAllDead();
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
