// The end of a battle: the retreat, the side that has fallen, the vibration and the wait before the result screen.
#include "battle/core/battle_ending.h"

#include "battle/hud/pause_panel_controller.h"
#include "battle/skill/battle_skill_manager.h"
#include "battle/skill/music_switch_manager.h"
#include "core/device_options.h"
#include "kits/device/device.h"

namespace Lumo {

Routine BattleEnding::RetireAfterVictory() {
  // A battle without a pause panel does not wait at all.
  co_await While([this] { return ground.pausePanelController && ground.pausePanelController->isPause; });
  hooks.EnemyAllDead();
}

void BattleEnding::Retire() {
  // A running cut-in is stopped before the mode hears of the defeat.
  if (ground.NowState == BattleGround::SceneState::Cutin) ground.skillManager->ForceStopCutinSkill();
  hooks.GameOver();
}

void BattleEnding::AllyAllDead() { ground.musicSwitchManager->CloseSwitchPanel(); }

void BattleEnding::battleEnd() {
  device::KeepAwake(false);
  // A retreat through the pause panel ends without the vibration.
  if (!ground.pausePanelController || !ground.pausePanelController->isRetire)
    VibrationManager::Instance()->VibrateIfTurnedOnBattleIsOver();
  ground.skillManager->HideCutinStage();
}

void BattleEnding::StartAutoTransCoroutine(float waitTime, Callback<> transAction) {
  StopAutoTrans();
  autoTransCoroutine = host.StartRoutine(AutoTransCoroutine(waitTime, std::move(transAction)));
}

void BattleEnding::StopAutoTrans() {
  // The handle is emptied before the routine is stopped, so a further call finds nothing to stop.
  if (autoTransCoroutine) std::exchange(autoTransCoroutine, nullptr).Stop();
}

Routine BattleEnding::AutoTransCoroutine(float waitTime, Callback<> transAction) {
  co_await Seconds(waitTime);
  // Both conditions must hold. With a wait of 2 seconds, a Transition reached after 1 second still
  // runs the action at 2, and one reached after 5 runs it at about 5.
  co_await Until([this] { return ground.NowState == BattleGround::SceneState::Transition; });
  transAction();
  autoTransCoroutine = nullptr;
}

}  // namespace Lumo
