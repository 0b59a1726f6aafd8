/*
 * Leads the player from the ready button to a chosen singer and shows the skill's cooling. The
 * skill's changes arrive through Show, and ShowState picks the displays from them. A tap runs
 * selectUnit, a pick on an ally's panel runs onUnitSelected, and that hands the singer to the
 * skill before ButtonClicked passes the tap to the container. Without WatchStatusPanels the list
 * of panels is empty and no ally can be picked.
 */
#include "battle/hud/music_switch_controller.h"

#include "base/format.h"
#include "battle/hud/skill_panel_container_controller.h"
#include "battle/hud/status_panel_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "core/debug.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Lumo {

// The cast is not checked: `skill` must be set, and be of this type, before any method here runs.
MusicSwitchSkillController& MusicSwitchController::Switch() const { return *skill.As<MusicSwitchSkillController>(); }

void MusicSwitchController::WatchStatusPanels(const std::vector<Ref<StatusPanelController>>& statusPanels) {
  panelOnColor = {0, 0, 0, 0.8f};
  for (const auto& statusPanel : statusPanels) {
    const auto panel = statusPanel.As<FixedAllyStatusPanelController>();
    if (!panel) {
      Debug::LogError("StatusPanel can't cast FixedAllyStatusPanelController");
      continue;
    }
    // The list only grows, so a second call with the same panels would enter them, and hook their
    // events, twice.
    allyStatusPanels.push_back(panel);
    panel->onInitFinish.Add(Guard([this](GeneralUnitController& unit) {
      unit.OnDeadUnit.Add(Method(&Switch(), &MusicSwitchSkillController::ReserveMemoryCancel));
    }));
  }
}

// The switch's skill has counted its frame.
void MusicSwitchController::ShowState() {
  const MusicSwitchSkillController& music = Switch();
  const bool canSelect = music.isReady && !music.isCooling;
  readyStateRoot->SetActive(canSelect);
  // Cooling that begins in the middle of a choice closes it. The test for an open choice spares
  // the panels a FinishSelecting at every count.
  if (!canSelect && selectStateRoot->IsActiveSelf()) finishSelect();
  coolingCountDownStateRoot->SetActive(music.isCooling && music.remainingCoolTime() <=
                                                              MusicSwitchSkillController::CoolingCountDownStartSecond);
}

void MusicSwitchController::Show(PlayerSkillChange change) {
  using enum PlayerSkillChange;
  const MusicSwitchSkillController& music = Switch();
  switch (change) {
    case Counted:
      return ShowState();
    case CoolingEnded:
      coolTimeDraw();
      RecastEndEffectOn();
      if (music.isPlaying || music.isPanelRecast) RecastEndEffectOff();
      return;
    case RecastEnded:
      RecastEndEffectOn();
      // The effect just switched on goes off again below if a song plays or the skill is not
      // ready.
      [[fallthrough]];
    case RecastHeld:
      if (music.isPlaying || !music.isReady) RecastEndEffectOff();
      return;
    default:
      return SkillPanelController::Show(change);
  }
}

void MusicSwitchController::selectUnit() {
  readyStateRoot->SetActive(false);
  selectStateRoot->SetActive(true);
  for (const auto& panel : allyStatusPanels) {
    // Empty panels and fallen allies are not offered. The unit is read again from the panel when
    // it is picked.
    if (panel->allyUnitController && panel->allyUnitController->isAlive)
      panel->StartSelecting(Guard([this, panel] { onUnitSelected(panel->allyUnitController); }));
  }
}

void MusicSwitchController::finishSelect() {
  selectStateRoot->SetActive(false);
  for (const auto& panel : allyStatusPanels) panel->FinishSelecting();
}

void MusicSwitchController::onUnitSelected(const UnitRef& ally) {
  finishSelect();
  MusicSwitchSkillController& music = Switch();
  // The singer is set before ButtonClicked, which may still return without tapping.
  music.SelectSinger(ally, IsReservingTime());
  ButtonClicked();
}

void MusicSwitchController::ButtonClicked() {
  if (Switch().isPlaying) return;
  const auto panels = Container();
  if (!panels || !skill->isReady || !IsReservingTime()) return;
  panels->SkillPanelTap(skill);
  panels->SkillPanelPopupClose();
}

void MusicSwitchController::DispReserveNum() {
  const UnitRef& singer = skill->trgUnitCtr;
  // An empty singer would equal the empty unit of an unused panel, so it is tested first; the
  // panels of all but the singer get 0.
  for (const auto& panel : allyStatusPanels)
    panel->SetMusicActiveSkillReserveNumber(singer && panel->allyUnitController == singer ? skill->reserveNum : 0);
}

void MusicSwitchController::coolTimeDraw() {
  const MusicSwitchSkillController& music = Switch();
  // With half of the countdown's start second left the ring is half full; any longer time is
  // clamped to a full ring.
  remainingTimeGageImage->fillAmount =
      Clamp01(music.remainingCoolTime() / MusicSwitchSkillController::CoolingCountDownStartSecond);
  textCoolTime->SetText(ToText(SkillUseController::outputRemainingTime(music.coolTime, music.coolPassTime)));
}

}  // namespace Lumo
