/*
 * Keeps the charge of one skill: while isCooling is set, coolPassTime climbs towards coolTime, and
 * endCoolTime closes the cool-down. Effects that shorten or lengthen it arrive through signals,
 * whose listeners pass them to the slots of the unit concerned. A slot may instead wait for its
 * group's recast, marked by isPanelRecast, and AddCoolTime decides which of the two waits applies.
 */
#include "battle/skill/skill_use_controller.h"

#include "battle/data/battle_save_data.h"
#include "battle/data/skill_data.h"
#include "battle/effect/skill_effect_signals.h"
#include "battle/skill/skill_group_controller.h"
#include "battle/skill/skill_slot.h"
#include "battle/skill/special_attack.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_signals.h"

namespace Lumo {
namespace {

// The effects on cool-downs reach every slot of their target.
void ShortenCoolTimes(GeneralUnitController& target, const GeneralUnitController& user,
                      const Ref<SpecialAttack>& firing, float seconds) {
  for (const auto& slot : SkillUseControllers(target)) {
    // A skill that shortens its own user's cool-downs leaves out the slot it is fired from, while
    // the unit's other slots gain the time.
    const bool isFiring = &target == &user && slot->GetSpecialAttack() == firing;
    if (!isFiring) slot->SubstractCoolTime(seconds);
  }
}

void LengthenCoolTimes(GeneralUnitController& target, float seconds) {
  for (const auto& slot : SkillUseControllers(target)) slot->AddCoolTime(seconds);
}

// A state of the unit's own cuts its skills' cool times after each of its normal attacks.
void CutCoolTimes(GeneralUnitController& unit, float seconds) {
  for (const auto& slot : SkillUseControllers(unit)) slot->SubstractCoolTime(seconds);
}

[[maybe_unused]] const bool kListening = [] {
  SkillEffectSignals::OnCoolTimeShortened.AddListener(&ShortenCoolTimes);
  SkillEffectSignals::OnCoolTimeLengthened.AddListener(&LengthenCoolTimes);
  UnitSignals::OnCoolTimeCut.AddListener(&CutCoolTimes);
  return true;
}();

}  // namespace

void SkillUseController::countCoolTime() {
  // Both flags are needed: the slot's own, and the one its group shares, which holds all charging
  // back until the battle starts deciding.
  if (!isCooling || !skillGroupController->turn->isCooling) return;
  coolPassTime += skillGroupController->ChargeSeconds();
  if (coolPassTime >= coolTime) endCoolTime();
}

void SkillUseController::endCoolTime() {
  isCooling = false;
  // A charged slot therefore holds 0 here, not coolTime. Code that reads the charge afterwards
  // must look at isCooling first.
  coolPassTime = 0;
}

void SkillUseController::AddCoolTime(float seconds) {
  // The longer wait wins. With 5 seconds of recast left, adding 3 changes nothing, while adding 8
  // takes the slot out of the recast and into a cool-down of its own.
  if (!skillData || (isPanelRecast && seconds < RemainingRecastTime())) return;
  isPanelRecast = false;
  // A charged slot starts from a full charge, so exactly the added time remains: with a coolTime
  // of 20, adding 8 gives 12 passed and 8 to go.
  if (!isCooling) coolPassTime = coolTime;
  isCooling = true;
  coolPassTime -= seconds;
}

void SkillUseController::SubstractCoolTime(float seconds) {
  // The charge stops at coolTime and isCooling stays set, so the next countCoolTime that is
  // allowed to run ends the cool-down.
  if (isCooling) coolPassTime = std::min(coolTime, coolPassTime + seconds);
}

bool SkillUseController::IsDeadTargetUnit() const { return trgUnitCtr && !trgUnitCtr->isAlive; }

float SkillUseController::RemainingRecastTime() const {
  return isPanelRecast ? skillGroupController->RecastTime - skillGroupController->RecastPassTime : 0;
}

Ref<SpecialAttack> SkillUseController::GetSpecialAttack() const { return GetComponent<SpecialAttack>(); }

Shared<QuestBattleSaveSkillPanelData> SkillUseController::ConvertToSaveData() const {
  // The values are matched by position, so their order must follow the fields of the record.
  return MakeShared<QuestBattleSaveSkillPanelData>(
      QuestBattleSaveSkillPanelData{isReady, coolTime, coolPassTime, isReserve, reserveNum, isCurrent, isCooling});
}

void SkillUseController::SetSkillPanelData(const QuestBattleSaveSkillPanelData& record) {
  isReady = record.isReady;
  coolTime = record.coolTime;
  coolPassTime = record.coolPassTime;
  isReserve = record.isReserve;
  reserveNum = record.reserveNum;
  isCurrent = record.isCurrent;
  isCooling = record.isCooling;
}

void SkillHasnoPanelController::ContainerInit() {
  coolTime = skillData ? skillData->coolTime : 0;
  isCooling = false;
}

bool SkillHasnoPanelController::isRecast() const { return skillGroupController->IsRecast(); }

}  // namespace Lumo
