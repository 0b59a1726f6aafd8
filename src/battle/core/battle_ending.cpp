#include "battle/core/battle_ending.h"

#include "battle/hud/pause_panel_controller.h"
#include "battle/skill/battle_skill_manager.h"
#include "battle/skill/music_switch_manager.h"
#include "core/device_options.h"
#include "kits/device/device.h"

namespace Lumo {

Routine BattleEnding::RetireAfterVictory() {
  co_await While([this] { return pausePanelController && pausePanelController->isPause; });
  EnemyAllDead();
}

void BattleEnding::Retire() {
  if (NowState == SceneState::Cutin) skillManager->ForceStopCutinSkill();
  GameOver();
}

void BattleEnding::AllyAllDead() { musicSwitchManager->CloseSwitchPanel(); }

void BattleEnding::battleEnd() {
  device::KeepAwake(false);
  if (!pausePanelController || !pausePanelController->isRetire)
    VibrationManager::Instance()->VibrateIfTurnedOnBattleIsOver();
  skillManager->HideCutinStage();
}

void BattleEnding::StartAutoTransCoroutine(float waitTime, Callback<> transAction) {
  StopAutoTrans();
  autoTransCoroutine = StartRoutine(AutoTransCoroutine(waitTime, std::move(transAction)));
}

void BattleEnding::StopAutoTrans() {
  if (autoTransCoroutine) std::exchange(autoTransCoroutine, nullptr).Stop();
}

Routine BattleEnding::AutoTransCoroutine(float waitTime, Callback<> transAction) {
  co_await Seconds(waitTime);
  co_await Until([this] { return NowState == SceneState::Transition; });
  transAction();
  autoTransCoroutine = nullptr;
}

}  // namespace Lumo
