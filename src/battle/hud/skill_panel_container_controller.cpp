/*
 * Connects the skill group's events to the panels that show them, and the panels' taps to the
 * skill manager. Hear must run first, since the other methods read the group it stores. From then
 * on the group announces allies, empty places, new skills and recast progress, and the handlers
 * here pass these to the status and skill panels. In the other direction a panel calls
 * SkillPanelTap, where the group may refuse the tap before anything is reserved.
 */
#include "battle/hud/skill_panel_container_controller.h"

#include "base/seq.h"
#include "base/strings.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/battle_units.h"
#include "battle/data/skill_data.h"
#include "battle/hud/skill_displays.h"
#include "battle/hud/skill_panel_controller.h"
#include "battle/hud/status_panel_controller.h"
#include "battle/unit/unit_manager.h"
#include "core/constants/ui_messages.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

// Meant for one call: each call adds the listeners again.
void SkillPanelContainerController::Hear(const Ref<PlayerSkillGroupController>& shown) {
  group = shown;
  group->OnAllyPlaced.Add(Method(this, &SkillPanelContainerController::PlaceAlly));
  group->OnPlaceEmpty.Add(Method(this, &SkillPanelContainerController::EmptyPlace));
  group->OnSkillsSet.Add(Guard([this] { StartRoutine(observeImageLoading()); }));
  // This event belongs to no single side, so GivePanel has to sort out the units that are not the
  // allies'.
  BattleUnits::OnPlaceTaken.AddListener(Method(this, &SkillPanelContainerController::GivePanel));
  group->OnRecastCounted.Add(Method(this, &SkillPanelContainerController::ShowRecast));
}

std::vector<Ref<SkillPanelController>> SkillPanelContainerController::AllPanels() const {
  return seq::Select(group->AllSkills(),
                     [](const auto& skill) { return skill->template GetComponent<SkillPanelController>(); });
}

Routine SkillPanelContainerController::observeImageLoading() {
  group->isImageLoaded = false;
  // A panel clears its flag when its picture fails too, so a missing picture does not hold this
  // up. The panels are gathered anew at each check.
  co_await While(
      [this] { return seq::Any(AllPanels(), [](const auto& panel) { return panel->isDuringImageLoading; }); });
  group->isImageLoaded = true;
}

void SkillPanelContainerController::PlaceAlly(int place, const UnitRef& unit) {
  const Ref<StatusPanelController>& panel = statusPanels.at(place);
  unit->SetStatusPanel(panel);
  panel->Init(*unit);
}

// Neither a status panel nor skill frames stand there.
void SkillPanelContainerController::EmptyPlace(int place) {
  statusPanels.at(place)->Hide();
  for (const auto& skill : PlayerSkillGroupController::SkillsOf(*group->skillSlotList.at(place)))
    skill->SetActive(false);
}

void SkillPanelContainerController::GivePanel(UnitManager& side, const UnitRef& unit, int place) {
  // Sides are compared by identity. A place beyond the last status panel is passed over here,
  // whereas PlaceAlly and EmptyPlace throw on one.
  if (&side == group->allySide.Get() && place < seq::Size(statusPanels)) side.SetStatusPanel(unit, statusPanels[place]);
}

// The music switch has no cover to draw.
void SkillPanelContainerController::ShowRecast() {
  for (const auto& skill : group->AllSkills()) recastWorkPanel(*skill);
}

void SkillPanelContainerController::recastWorkPanel(const PlayerSkillController& skill) const {
  // A cooling skill is left out because its own cool-down draws on the same cover. With 3 of 12
  // seconds passed the share is 0.25, which leaves three quarters covered.
  if (skill.isPanelRecast && !skill.isCooling && skill.skillData)
    skill.GetComponent<SkillPanelController>()->PanelDispCtr(group->RecastPassTime / group->RecastTime);
}

void SkillPanelContainerController::SkillPanelTap(const Ref<PlayerSkillController>& skill) {
  // TakeTap comes before the sound, so a refused tap stays silent and changes no reservation.
  if (!skill || !group->TakeTap(*skill)) return;
  MdwSoundMng::Instance()->PlaySe("battle_common", "battle_tap");
  SkillManager->SkillReserve(skill);
  group->TapReserved(*skill);
}

void SkillPanelContainerController::SkillExplanationPopupOpen(const SkillPanelController& panel) {
  // The panel must have a skill with data; skillPopupOpen checks this before it calls.
  const SkillData& skill = *panel.Skill()->skillData;
  // Line breaks are dropped without a space in their place: the note's own breaks do not reach the
  // balloon.
  const std::string note = str::Replace(str::Replace(skill.note, "\r", ""), "\n", "");
  SkillPanelPopupOpen(panel, Format(BattleUIMessage::BATTLE_SKILL_INFOMATION_POPUP, skill.name, note));
}

void SkillPanelContainerController::SkillPanelPopupOpen(const SkillPanelController& panel, const std::string& message) {
  skillPanelPopup->Open(*panel.Object(), message);
}

void SkillPanelContainerController::SkillPanelPopupClose() { skillPanelPopup->Close(); }

}  // namespace Lumo
