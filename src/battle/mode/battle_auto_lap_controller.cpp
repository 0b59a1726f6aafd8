/*
 * Shows an on or off switch for automatic repetition, starting from the saved run. Taps change
 * only the local choice, which reaches AutoLapLogic when ReflectAutoLapButton is called;
 * TurnOffAutoLap passes on false whatever the switch shows.
 */
#include "battle/mode/battle_auto_lap_controller.h"

#include "battle/mode/quest_battle_common.h"
#include "core/save/player_mng.h"
#include "outgame/quest/auto_lap/auto_lap_logic.h"

namespace Lumo {

void BattleAutoLapController::Init() {
  const AutoLapSaveData& run = *PlayerMng::Instance()->AutoLapDataLsd.Value;
  SetActive(run.IsBattleStartedAutoLap);
  // A battle started by hand counts as off even if the saved IsAutoLap is true.
  isAutoLap = run.IsBattleStartedAutoLap && run.IsAutoLap;
  ChangeActiveAutoLapButton();
}

void BattleAutoLapController::OnClickAutoButton() {
  isAutoLap = !isAutoLap;
  ChangeActiveAutoLapButton();
  PlayBattleSe("battle_tap02");
}

void BattleAutoLapController::ChangeActiveAutoLapButton() {
  buttonAutoLapOn->SetActive(isAutoLap);
  buttonAutoLapOff->SetActive(!isAutoLap);
}

void BattleAutoLapController::ReflectAutoLapButton() const { AutoLapLogic::OnBattleFinishSettingAutoLap(isAutoLap); }

void BattleAutoLapController::TurnOffAutoLap() { AutoLapLogic::OnBattleFinishSettingAutoLap(false); }

}  // namespace Lumo
