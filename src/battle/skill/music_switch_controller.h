// The music switch's panel. The player picks an ally on its status panel, and that ally is the panel's unit.
#pragma once

#include "battle/skill/skill_panel_controller.h"

namespace Lumo {

class FixedAllyStatusPanelController;
class MusicSwitchManager;
class UnitState;
struct QuestBattleSaveMusicSwitchData;

class MusicSwitchController : public SkillPanelController {
 public:
  static constexpr float CoolingCountDownStartSecond = 10;

  ui::Node Layout();
  // Once its group has its slots.
  void WatchStatusPanels();
  void Init() override;
  void CoolingOn(float seconds);
  void ClearAll();
  void SetContinueBattle() { isReady = isCanAction = true; }
  // Another unit has taken an ally's position.
  void ChangeUnit();
  float remainingCoolTime() const { return coolTime - coolPassTime; }
  void UpdateUI() { OnFrame(); }

  // Choosing the singer.
  void selectUnit();
  void finishSelect();
  void onUnitSelected(const UnitRef& ally);
  void ButtonClicked();
  void ReserveMemoryCancel(GeneralUnitController& unit);

  // The song lasts until its state runs out.
  void StartPlay(const Shared<UnitState>& unitState, bool doDisplayEffect);
  void SetUnitState(const Shared<UnitState>& unitState);
  void StopPlay();

  void SetWaitTurn(int waitTurn);
  void ClearWaitTurn();
  void LockButton() { panelRenew(); }
  void UnlockButton() { coolTimeDraw(); }

  void endCoolTime() override;
  void RecastEndWork() override;
  void ChangeNormal() override;
  void DispReserveNum() override;
  void coolTimeDraw() override;
  // It has no cover, and skills do not change its cool-down.
  void PanelDispCtr(float) override {}
  void AddCoolTime(float) override {}
  void SubstractCoolTime(float) override {}

  Shared<QuestBattleSaveMusicSwitchData> ConvertToSaveMusicData() const;
  using SkillPanelController::RestoreFromSaveData;
  void RestoreFromSaveData(const QuestBattleSaveMusicSwitchData& saveMusicSwitch,
                           const QuestBattleSaveSkillPanelData& panelRecord, const Shared<UnitState>& unitState);

  Ref<MusicSwitchManager> musicSwitchManager;
  bool isPlaying = false;
  bool isCanAction = false;  // a reservation may start now

 private:
  void OnFirstFrame() override {}  // it has no tap animation
  void OnFrame() override;

  Ref<SceneObject> coolingCountDownStateRoot;
  Ref<UiImage> remainingTimeGageImage;
  Ref<SceneObject> readyStateRoot;
  Ref<UiButton> selectStartButton;
  Ref<SceneObject> selectStateRoot;
  Ref<UiButton> selectCancelButton;
  Shared<UnitState> effectingUnitState;
  std::vector<Ref<FixedAllyStatusPanelController>> allyStatusPanels;
};

}  // namespace Lumo
