/*
 * Hands each ally the slot of its place, charges the skills in it, and steers them through taps,
 * recasts and deaths. Init walks allies and slots by the same index, then announces that the
 * skills are set. Each frame the base class counts the recast and calls back into endRecast when
 * the time is up. A tap takes two calls: TakeTap decides whether to reserve, and TapReserved
 * records the singer once that has happened.
 */
#include "battle/skill/player_skill_group_controller.h"

#include "base/seq.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/music_switch_skill_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "core/debug.h"

namespace Lumo {

void PlayerSkillGroupController::Init() {
  panelSetting();
  OnSkillsSet();
}

std::vector<Ref<PlayerSkillController>> PlayerSkillGroupController::SkillsOf(const SkillSlot& slot) {
  const auto skills =
      seq::Select(slot.SlotList, [](const Ref<SkillUseController>& each) { return each.As<PlayerSkillController>(); });
  if (seq::All(skills, [](const auto& skill) { return skill != nullptr; })) return skills;
  Debug::LogError("SkillPanelControllerにキャストできない");
  return {};
}

std::vector<Ref<PlayerSkillController>> PlayerSkillGroupController::AllSkills() const {
  std::vector<Ref<PlayerSkillController>> skills;
  for (const auto& slot : skillSlotList) seq::Append(skills, SkillsOf(*slot));
  return skills;
}

void PlayerSkillGroupController::panelSetting() {
  // Everything is shut off first, so places that no ally fills stay off; the filled ones are
  // charged again below.
  for (const auto& skill : AllSkills()) skill->PanelOff();
  const UnitList allies = allySide->GetUnitList(false);
  MusicSwitch->Init();
  selectedMusicSkillTarget = nullptr;
  for (size_t i = 0; i < allies.size(); ++i) {
    const Shared<SkillSlot>& slot = skillSlotList.at(i);
    const auto skills = SkillsOf(*slot);
    if (skills.empty()) return;
    allies[i]->SetSkillSlot(slot);
    OnAllyPlaced(static_cast<int>(i), allies[i]);
    // Has to come before ContainerInit, which charges nothing without skill data. It also sets
    // trgUnitCtr, which the handler from WatchForDeath compares.
    setSkillData(*slot, allies[i]);
    for (const auto& skill : skills) skill->ContainerInit(true);
    WatchForDeath(slot, allies[i]);
  }
  // A smaller party leaves its last places empty.
  for (size_t i = allies.size(); i < skillSlotList.size(); ++i) OnPlaceEmpty(static_cast<int>(i));
}

void PlayerSkillGroupController::WatchForDeath(const Shared<SkillSlot>& slot, const UnitRef& unit) {
  unit->OnDeadUnit.Add(Guard([slot](GeneralUnitController& fallen) {
    for (const auto& skill : SkillsOf(*slot)) {
      // The handler holds the slot, not the unit's skills. Should the slot since have gone to
      // another unit, the comparison keeps this death from shutting off the newcomer's skills.
      if (skill->trgUnitCtr.Get() == &fallen) deadManskillPanelOff(*skill);
    }
  }));
}

void PlayerSkillGroupController::deadManskillPanelOff(PlayerSkillController& skill) {
  skill.ForcedReserveCancel();
  skill.PanelOff();
}

bool PlayerSkillGroupController::TakeTap(PlayerSkillController& skill) {
  const bool isMusic = &skill == MusicSwitch.Get();
  // Suppose the switch is reserved for singer A. A tap with A still chosen cancels and returns
  // false; a tap with B chosen cancels and returns true, so the switch is reserved again for B.
  const bool hasNewSinger = isMusic && MusicSwitch->trgUnitCtr != selectedMusicSkillTarget;
  if (skill.isReserve) {
    skill.ForcedReserveCancel();
    if (!hasNewSinger) return false;
  }
  // While a song plays the switch cannot be reserved; other skills have no such limit.
  return !(isMusic && MusicSwitch->isPlaying);
}

void PlayerSkillGroupController::TapReserved(const PlayerSkillController& skill) {
  // Remembered so that the next TakeTap can tell a repeated choice from a new singer.
  if (&skill == MusicSwitch.Get()) selectedMusicSkillTarget = MusicSwitch->trgUnitCtr;
}

void PlayerSkillGroupController::resetCurrentStatus() {
  for (const auto& skill : AllControllers()) skill->isCurrent = false;
}

void PlayerSkillGroupController::startRecast() {
  SkillGroupController::startRecast();
  // Set after the base call, so listeners to RecastBegun run before this recast raises the flag.
  IsRecasting = true;
}

void PlayerSkillGroupController::recastWork() {
  SkillGroupController::recastWork();
  // On the frame that ends the recast, the base has already called endRecast, so nothing is
  // announced.
  if (IsRecast()) OnRecastCounted();
}

void PlayerSkillGroupController::endRecast() {
  IsRecasting = false;
  if (!MusicSwitch->isCooling && !MusicSwitch->isPlaying) MusicSwitch->RecastEndWork();
  for (const auto& skill : AllSkills()) {
    // A skill still cooling keeps its state, as does an empty place without skill data.
    if (!skill->isCooling && skill->skillData) skill->RecastEndWork();
  }
}

void PlayerSkillGroupController::RecastEndFromContinue() {
  // Clears the marks directly, so RecastEnded is not announced and IsRecasting is left alone.
  MusicSwitch->isPanelRecast = false;
  for (const auto& skill : AllControllers()) skill->isPanelRecast = false;
}

void PlayerSkillGroupController::AddRecastPanel(const SkillSlot& slot) {
  // The switch is marked whether or not a recast runs; the newcomer's slot is marked only during
  // one.
  if (!MusicSwitch->isPlaying && !musicSwitchManager->isFirstLocking) MusicSwitch->isPanelRecast = true;
  if (!IsRecast()) return;
  for (const auto& skill : slot.SlotList) {
    if (skill->skillData) skill->isPanelRecast = true;
  }
}

}  // namespace Lumo
