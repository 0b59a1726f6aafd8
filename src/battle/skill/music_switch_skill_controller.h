// The music switch's skill: the ally that the player picks sings its song, a state of two turns, after which the
// switch cools. Its panel (hud/music_switch_controller.h) shows it, and hands it the choice of singer.
#pragma once

#include "battle/skill/player_skill_controller.h"

namespace Lumo {

class MusicSwitchManager;
class UnitState;
struct QuestBattleSaveMusicSwitchData;

class MusicSwitchSkillController : public PlayerSkillController {
 public:
  static constexpr float CoolingCountDownStartSecond = 10;

  void Init() override;
  void CoolingOn(float seconds);
  void ClearAll();
  void SetContinueBattle() { isReady = isCanAction = true; }
  // Another unit has taken an ally's position.
  void ChangeUnit();
  float remainingCoolTime() const { return coolTime - coolPassTime; }
  // Runs a frame's work out of turn, for a guide that shows the switch as it will be.
  void UpdateUI() { OnFrame(); }

  // The player has picked the singer. While a skill runs the choice is not taken, and must not change who sings a
  // reservation made before.
  void SelectSinger(const UnitRef& ally, bool isReservingTime);
  void ReserveMemoryCancel(GeneralUnitController& unit);

  // The song lasts until its state runs out.
  void StartPlay(const Shared<UnitState>& unitState, bool doDisplayEffect);
  void SetUnitState(const Shared<UnitState>& unitState);
  void StopPlay();

  void SetWaitTurn(int waitTurn);
  void ClearWaitTurn();
  void LockButton() { OnChanged(PlayerSkillChange::Renewed); }
  void UnlockButton() { OnChanged(PlayerSkillChange::CountShown); }

  void endCoolTime() override;
  void RecastEndWork() override;
  void ChangeNormal() override;
  // Skills do not change its cool-down.
  void AddCoolTime(float) override {}
  void SubstractCoolTime(float) override {}

  Shared<QuestBattleSaveMusicSwitchData> ConvertToSaveMusicData() const;
  using PlayerSkillController::RestoreFromSaveData;
  void RestoreFromSaveData(const QuestBattleSaveMusicSwitchData& saveMusicSwitch,
                           const QuestBattleSaveSkillPanelData& panelRecord, const Shared<UnitState>& unitState);

  Ref<MusicSwitchManager> musicSwitchManager;
  bool isPlaying = false;
  bool isCanAction = false;  // a reservation may start now

 private:
  void OnFrame() override;

  Shared<UnitState> effectingUnitState;
};

}  // namespace Lumo
