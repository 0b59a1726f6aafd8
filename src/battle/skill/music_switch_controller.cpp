/*
 * Takes the music switch's panel through choosing a singer, reserving, playing and cooling down,
 * with a handful of flags shared by its methods. A chosen ally is kept in trgUnitCtr and the panel
 * is passed to its container as a tap, while StartPlay marks the song as playing until the unit
 * state's end callback calls StopPlay. ClearAll drops the flags, reservation included, so methods
 * that call it set their own afterwards. WatchStatusPanels has to run before a choice can be
 * offered, as it fills the list of ally panels.
 */
#include "battle/skill/music_switch_controller.h"

#include "base/format.h"
#include "battle/data/battle_save_data.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/skill_panel_container_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "core/debug.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

void MusicSwitchController::WatchStatusPanels() {
  panelOnColor = {0, 0, 0, 0.8f};
  for (const auto& slot : skillGroupController->skillSlotList) {
    const auto panel = slot->StatusPanel.As<FixedAllyStatusPanelController>();
    if (!panel) {
      Debug::LogError("StatusPanel can't cast FixedAllyStatusPanelController");
      continue;
    }
    allyStatusPanels.push_back(panel);
    panel->onInitFinish.Add(Guard([this](GeneralUnitController& unit) {
      unit.OnDeadUnit.Add(Method(this, &MusicSwitchController::ReserveMemoryCancel));
    }));
  }
}

// A copy that is only for show has no group, and keeps the look it was made with.
void MusicSwitchController::OnFrame() {
  if (!skillGroupController) return;
  SkillPanelController::OnFrame();
  const bool canSelect = isReady && !isCooling;
  readyStateRoot->SetActive(canSelect);
  // Closes a choice left open when the panel stops being ready or starts to cool, so the ally
  // panels do not stay selectable.
  if (!canSelect && selectStateRoot->IsActiveSelf()) finishSelect();
  coolingCountDownStateRoot->SetActive(isCooling && remainingCoolTime() <= CoolingCountDownStartSecond);
}

void MusicSwitchController::Init() {
  PanelInit(true);
  coolTimeDraw();
  isReady = true;
}

void MusicSwitchController::CoolingOn(float seconds) {
  // ClearAll would drop the reservation along with the rest, so it is carried across by hand
  // together with its effect.
  const bool wasReserved = isReserve;
  ClearAll();
  isReserve = wasReserved;
  effReserve->SetActive(wasReserved);
  coolPassTime = 0;
  coolTime = seconds;
  isCooling = isReady = true;
}

void MusicSwitchController::ClearAll() {
  isPlaying = isCanAction = isCooling = isReady = isReserve = false;
  HideEffects();
}

void MusicSwitchController::ChangeUnit() {
  if (!musicSwitchManager->isFirstLocking) {
    isCanAction = true;
    return;
  }
  // CoolingOn resets the time passed to zero, so it is saved first. With 8 of 20 seconds gone, the
  // panel goes on from 8 unless the manager returns a positive time from another cooling panel.
  const float passed = coolPassTime;
  CoolingOn(coolTime);
  const float shared = musicSwitchManager->RestFirstRecastTime(this);
  coolPassTime = shared > 0 ? shared : passed;
}

void MusicSwitchController::selectUnit() {
  readyStateRoot->SetActive(false);
  selectStateRoot->SetActive(true);
  for (const auto& panel : allyStatusPanels) {
    if (panel->allyUnitController && panel->allyUnitController->isAlive)
      panel->StartSelecting(Guard([this, panel] { onUnitSelected(panel->allyUnitController); }));
  }
}

void MusicSwitchController::finishSelect() {
  selectStateRoot->SetActive(false);
  for (const auto& panel : allyStatusPanels) panel->FinishSelecting();
}

// While a skill runs the choice is not taken, and must not change who sings a reservation made before.
void MusicSwitchController::onUnitSelected(const UnitRef& ally) {
  finishSelect();
  if (!isReserve || IsReservingTime()) trgUnitCtr = ally;
  ButtonClicked();
}

void MusicSwitchController::ButtonClicked() {
  if (isPlaying) return;
  const auto container = Container();
  // A tap counts only for a ready panel at a time when reserving is allowed; otherwise the choice
  // ends here without reaching the container.
  if (!container || !isReady || !IsReservingTime()) return;
  container->SkillPanelTap(this);
  container->SkillPanelPopupClose();
}

void MusicSwitchController::ReserveMemoryCancel(GeneralUnitController& unit) {
  if (isReserve && trgUnitCtr.Get() == &unit) ForcedReserveCancel();
}

void MusicSwitchController::DispReserveNum() {
  for (const auto& panel : allyStatusPanels)
    panel->SetMusicActiveSkillReserveNumber(trgUnitCtr && panel->allyUnitController == trgUnitCtr ? reserveNum : 0);
}

void MusicSwitchController::StartPlay(const Shared<UnitState>& unitState, bool doDisplayEffect) {
  // A null state leaves the panel as it was: the return comes before ClearAll, so a reservation or
  // a cool-down is kept.
  if (!unitState) return Debug::LogError("effectUnitState is null");
  if (isPlaying) throw std::logic_error("A song is playing already");
  SetUnitState(unitState);
  ClearAll();
  isPlaying = true;
  if (doDisplayEffect) {
    effSkillStart->SetActive(true);
    MdwSoundMng::Instance()->PlaySe("battle_common", "se_battle_music_change");
  }
  panelRenew();
}

void MusicSwitchController::SetUnitState(const Shared<UnitState>& unitState) {
  effectingUnitState = unitState;
  unitState->OnEndShout.Add(Guard([this] {
    // Dropped before StopPlay, so the panel no longer holds the ended state when its flags are
    // cleared.
    effectingUnitState = nullptr;
    StopPlay();
  }));
}

void MusicSwitchController::StopPlay() {
  ClearAll();
  coolTimeDraw();
}

void MusicSwitchController::SetWaitTurn(int) {
  StopPlay();
  isReady = true;
}

void MusicSwitchController::ClearWaitTurn() {
  StopPlay();
  RecastEndEffectOn();
}

void MusicSwitchController::endCoolTime() {
  SkillPanelController::endCoolTime();
  isCanAction = true;
  // The end of this cool-down is also what lifts the manager's first lock, after which ChangeUnit
  // lets the panel act at once.
  musicSwitchManager->ClearFirstLock();
  if (isPlaying || isPanelRecast) RecastEndEffectOff();
}

void MusicSwitchController::RecastEndWork() {
  SkillPanelController::RecastEndWork();
  isCanAction = true;
  if (isPlaying || !isReady) RecastEndEffectOff();
}

void MusicSwitchController::ChangeNormal() {
  isReserve = false;
  effSkillStart->SetActive(false);
}

void MusicSwitchController::coolTimeDraw() {
  // The gauge covers the last ten seconds: with 25 left it is clamped to full, and with 4 left it
  // stands at 0.4.
  remainingTimeGageImage->fillAmount = Clamp01(remainingCoolTime() / CoolingCountDownStartSecond);
  textCoolTime->SetText(ToText(outputRemainingTime(coolTime, coolPassTime)));
}

Shared<QuestBattleSaveMusicSwitchData> MusicSwitchController::ConvertToSaveMusicData() const {
  return MakeShared<QuestBattleSaveMusicSwitchData>(QuestBattleSaveMusicSwitchData{isPlaying, isCanAction});
}

void MusicSwitchController::RestoreFromSaveData(const QuestBattleSaveMusicSwitchData& saveMusicSwitch,
                                                const QuestBattleSaveSkillPanelData& panelRecord,
                                                const Shared<UnitState>& unitState) {
  if (!saveMusicSwitch.isPlaying) {
    RestoreFromSaveData(panelRecord);
  } else {
    SetSkillPanelData(panelRecord);
    if (unitState) StartPlay(unitState, false);  // none when the singer had fallen
  }
  // Has to follow StartPlay, whose ClearAll would wipe the restored value.
  isCanAction = saveMusicSwitch.isCanAction;
  // The save does not say who was to sing.
  if (!trgUnitCtr) isReserve = false;
}

}  // namespace Lumo
