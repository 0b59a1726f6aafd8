/*
 * Sets up the allies' skill panels and status panels, and carries taps and cancellations between
 * the panels and SkillManager. Init fills the slots in order of place and then starts a routine
 * that raises isImageLoaded once no panel is loading a picture. A tap may cancel, reserve or do
 * both, and the singer last reserved is remembered to tell these apart. Each frame of a recast is
 * counted by the base class and then drawn on the panels that wait for it.
 */
#include "battle/skill/skill_panel_container_controller.h"

#include "base/seq.h"
#include "base/strings.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/hud/skill_displays.h"
#include "battle/skill/music_switch_controller.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "core/constants/ui_messages.h"
#include "core/debug.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

void SkillPanelContainerController::Init() {
  panelSetting();
  // Started after panelSetting, so the panels that the routine watches already have their skills.
  StartRoutine(observeImageLoading());
}

std::vector<Ref<SkillPanelController>> SkillPanelContainerController::PanelsOf(const SkillSlot& slot) {
  const auto panels =
      seq::Select(slot.SlotList, [](const Ref<SkillUseController>& each) { return each.As<SkillPanelController>(); });
  if (seq::All(panels, [](const auto& panel) { return panel != nullptr; })) return panels;
  Debug::LogError("SkillPanelControllerにキャストできない");
  return {};
}

std::vector<Ref<SkillPanelController>> SkillPanelContainerController::AllPanels() const {
  std::vector<Ref<SkillPanelController>> panels;
  for (const auto& slot : skillSlotList) seq::Append(panels, PanelsOf(*slot));
  return panels;
}

void SkillPanelContainerController::panelSetting() {
  // Turns off the panels of every usable slot before any is filled, which also clears what a
  // former party left.
  for (const auto& panel : AllPanels()) panel->PanelOff();
  const UnitList allies = SkillManager->allySide->GetUnitList(false);
  MusicSwitch->Init();
  selectedMusicSkillTarget = nullptr;
  for (size_t i = 0; i < allies.size(); ++i) {
    const Shared<SkillSlot>& slot = skillSlotList.at(i);
    const auto panels = PanelsOf(*slot);
    if (panels.empty()) return;
    allies[i]->SetSkillSlot(slot);
    // The unit gets its status panel before that panel is initialised with the unit.
    allies[i]->SetStatusPanel(slot->StatusPanel);
    slot->StatusPanel->Init(*allies[i]);
    // ContainerInit below relies on the skill data and unit that this puts into the panels.
    setSkillData(*slot, allies[i]);
    for (const auto& panel : panels) panel->ContainerInit(true);
    WatchForDeath(slot, allies[i]);
  }
  // A smaller party leaves its last places empty: neither a status panel nor skill frames stand there.
  for (size_t i = allies.size(); i < skillSlotList.size(); ++i) {
    skillSlotList[i]->StatusPanel->Hide();
    for (const auto& panel : PanelsOf(*skillSlotList[i])) panel->SetActive(false);
  }
}

void SkillPanelContainerController::WatchForDeath(const Shared<SkillSlot>& slot, const UnitRef& unit) {
  unit->OnDeadUnit.Add(Guard([slot](GeneralUnitController& fallen) {
    for (const auto& panel : PanelsOf(*slot)) {
      // Only panels that still belong to the fallen unit are shut off, since the slot may have
      // changed hands after the handler was added.
      if (panel->trgUnitCtr.Get() == &fallen) deadManskillPanelOff(*panel);
    }
  }));
}

void SkillPanelContainerController::deadManskillPanelOff(SkillPanelController& panel) {
  // Cancelled before the panel goes off, so the fallen unit's skill leaves SkillManager's
  // reservations too.
  panel.ForcedReserveCancel();
  panel.PanelOff();
}

Routine SkillPanelContainerController::observeImageLoading() {
  // Lowered again on each Init, so a flag left from an earlier setup does not pass for the new
  // pictures.
  isImageLoaded = false;
  co_await While(
      [this] { return seq::Any(AllPanels(), [](const auto& panel) { return panel->isDuringImageLoading; }); });
  isImageLoaded = true;
}

void SkillPanelContainerController::SkillPanelTap(const Ref<SkillPanelController>& panel) {
  if (!panel) return;
  const bool isMusic = panel.Get() == MusicSwitch.Get();
  // Compares the singer now chosen with the one last reserved. On a reserved switch, the same
  // singer makes the tap a plain cancellation, while a different one cancels and goes on to
  // reserve again.
  const bool hasNewSinger = isMusic && MusicSwitch->trgUnitCtr != selectedMusicSkillTarget;
  if (panel->isReserve) {
    panel->ForcedReserveCancel();
    if (!hasNewSinger) return;
  }
  // Checked after the cancellation, so a tap during a song can still drop a reservation but not
  // make one.
  if (isMusic && MusicSwitch->isPlaying) return;
  MdwSoundMng::Instance()->PlaySe("battle_common", "battle_tap");
  SkillManager->SkillReserve(panel);
  if (hasNewSinger) selectedMusicSkillTarget = MusicSwitch->trgUnitCtr;
}

void SkillPanelContainerController::SkillPanelCancel(const Ref<SkillPanelController>& panel) {
  // The reserve sequence is cleared before the cancellation and set again after it, so the three
  // calls belong together in this order.
  SkillManager->SkillReserveSequenceClear();
  SkillManager->SkillCancel(panel);
  SkillManager->SkillReserveSequenceSet();
}

void SkillPanelContainerController::resetCurrentStatus() {
  for (const auto& panel : AllControllers()) panel->isCurrent = false;
}

void SkillPanelContainerController::startRecast() {
  // The base call marks the panels and ends the cool-downs that are nearly over, all before this
  // recast raises IsRecasting.
  SkillGroupController::startRecast();
  IsRecasting = true;
}

// The music switch has no cover to draw.
void SkillPanelContainerController::recastWork() {
  SkillGroupController::recastWork();
  // On the last frame the base has zeroed RecastPassTime and run endRecast. Without this test the
  // panels would be drawn at 0 just after their recast had ended.
  if (!IsRecast()) return;
  for (const auto& panel : AllPanels()) recastWorkPanel(*panel);
}

void SkillPanelContainerController::recastWorkPanel(SkillPanelController& panel) const {
  // Passes the share of the recast that is done: 3.5 of 7 seconds gives 0.5. Cooling panels are
  // left out.
  if (panel.isPanelRecast && !panel.isCooling && panel.skillData) panel.PanelDispCtr(RecastPassTime / RecastTime);
}

void SkillPanelContainerController::endRecast() {
  IsRecasting = false;
  // While it cools or plays, the switch does not take part in the end of the recast.
  if (!MusicSwitch->isCooling && !MusicSwitch->isPlaying) MusicSwitch->RecastEndWork();
  for (const auto& panel : AllPanels()) {
    if (!panel->isCooling && panel->skillData) panel->RecastEndWork();
  }
}

void SkillPanelContainerController::RecastEndFromContinue() {
  // Only the marks are cleared: RecastEndWork does not run, and the recast clock is left as it is.
  MusicSwitch->isPanelRecast = false;
  for (const auto& panel : AllControllers()) panel->isPanelRecast = false;
}

void SkillPanelContainerController::AddRecastPanel(const SkillSlot& slot) {
  // Stands before the IsRecast test, so the switch is marked even when no recast runs, unless a
  // song or the first lock holds it.
  if (!MusicSwitch->isPlaying && !musicSwitchManager->isFirstLocking) MusicSwitch->isPanelRecast = true;
  if (!IsRecast()) return;
  for (const auto& panel : slot.SlotList) {
    if (panel->skillData) panel->isPanelRecast = true;
  }
}

void SkillPanelContainerController::SkillExplanationPopupOpen(const SkillPanelController& panel) {
  // The panel must have skill data. Line breaks are removed without a space in their place, so
  // "a\r\nb" is shown as "ab".
  const std::string note = str::Replace(str::Replace(panel.skillData->note, "\r", ""), "\n", "");
  SkillPanelPopupOpen(panel, Format(BattleUIMessage::BATTLE_SKILL_INFOMATION_POPUP, panel.skillData->name, note));
}

void SkillPanelContainerController::SkillPanelPopupOpen(const SkillPanelController& panel, const std::string& message) {
  skillPanelPopup->Open(*panel.Object(), message);
}

void SkillPanelContainerController::SkillPanelPopupClose() { skillPanelPopup->Close(); }

}  // namespace Lumo
