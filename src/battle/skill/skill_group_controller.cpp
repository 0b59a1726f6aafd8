/*
 * Counts the recast that one side's skills share, and gives slots their unit and skills.
 * RecastStart resets the clock and marks the slots through startRecast; recastWork adds each
 * frame's share and calls endRecast once the time is reached. Subclasses raise and lower
 * IsRecasting in those hooks, and without it recastWork counts nothing.
 */
#include "battle/skill/skill_group_controller.h"

#include "base/seq.h"
#include "battle/data/game_speed_container.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/music_switch_skill_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

constexpr float kChargeRateDuringSkill = 0.1f;

}  // namespace

float SkillGroupController::ChargeSeconds() const {
  // During a skill animation the game speed is ignored. A frame of 0.02 seconds then counts 0.002,
  // and at a speedRatio of 2 it otherwise counts 0.04.
  return Time::Delta() *
         (turn->isSkillAnimationNow ? kChargeRateDuringSkill : GameSpeedContainer::Instance()->speedRatio);
}

// An enemy's controllers go with the unit.
std::vector<Ref<SkillUseController>> SkillGroupController::AllControllers() const {
  std::vector<Ref<SkillUseController>> controllers;
  for (const auto& slot : skillSlotList) seq::Append(controllers, slot->SlotList);
  std::erase_if(controllers, [](const auto& controller) { return !controller; });
  return controllers;
}

void SkillGroupController::setSkillData(const SkillSlot& slot, const UnitRef& unit) {
  const SharedList<SkillData>& skills = unit->unitData->specialAttacks;
  for (size_t i = 0; i < slot.SlotList.size(); ++i) {
    slot.SlotList[i]->trgUnitCtr = unit;
    // Controllers beyond the unit's skills get null, which also removes what a former unit left
    // there.
    slot.SlotList[i]->skillData = i < skills.size() ? skills[i] : nullptr;
  }
}

void SkillGroupController::RecastStart(bool isFirst) {
  RecastPassTime = 0;
  RecastTime = isFirst ? FIRST_RECAST_TIME : BATTLE_RECAST_TIME;
  startRecast();
}

void SkillGroupController::startRecast() {
  for (const auto& slot : AllControllers()) startRecastWork(*slot);
}

void SkillGroupController::startRecastWork(SkillUseController& slot) {
  const auto* music = dynamic_cast<MusicSwitchSkillController*>(&slot);
  // A playing song or the first lock keeps the switch out of the recast altogether.
  if (music && (music->isPlaying || music->musicSwitchManager->isFirstLocking)) return;
  // A cool-down that would end within a battle recast is replaced by it. With a coolTime of 30, 24
  // seconds passed leaves 6, so cooling ends and the recast takes over; 20 passed leaves 10, so it
  // goes on cooling.
  if (!slot.isPanelRecast && (!slot.isCooling || slot.coolTime - slot.coolPassTime <= BATTLE_RECAST_TIME)) {
    slot.isPanelRecast = true;
    if (slot.isCooling) slot.endCoolTime();
  }
  if (auto* skill = dynamic_cast<PlayerSkillController*>(&slot)) skill->RecastBegun();
}

void SkillGroupController::recastWork() {
  if (IsRecastStop || !IsRecast()) return;
  RecastPassTime += ChargeSeconds();
  if (RecastPassTime < RecastTime) return;
  // Any time beyond RecastTime is dropped, not carried into the next recast.
  RecastPassTime = 0;
  endRecast();
}

}  // namespace Lumo
