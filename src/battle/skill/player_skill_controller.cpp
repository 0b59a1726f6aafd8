/*
 * Keeps the flags and the count of one player skill and announces each step through OnChanged. A
 * skill is charged by PanelInit, reserved by SkillReserve, used by SkillUsed and released by
 * ChangeNormal; a cancelled reservation is also passed on to the group. A listener on unit status
 * drives the same methods from outside, cancelling reservations and switching usability. Some
 * methods announce before they change the count and others after, and listeners depend on which.
 */
#include "battle/skill/player_skill_controller.h"

#include "battle/data/skill_data.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_figures.h"
#include "core/debug.h"

namespace Lumo {
namespace {

using enum PlayerSkillChange;

// An ally's skills follow its status as it announces it: while it can neither act nor use skills, its reservations
// are cancelled and its skills cannot be used.
void FollowStatus(GeneralUnitController& unit) {
  if (!unit.IsPlayer() || !unit.isAlive) return;
  // Losing either ability is enough to block the skills.
  const bool cannotUse = !unit.condition.CanAction || !unit.condition.CanUseSkill;
  for (const auto& slot : SkillUseControllers(unit)) {
    const auto skill = slot.As<PlayerSkillController>();
    if (!skill) continue;
    // ForcedReserveCancel announces and tells the group without checking isReserve, so the check
    // is made here.
    if (cannotUse && skill->isReserve) skill->ForcedReserveCancel();
    skill->SetUsable(!cannotUse);
  }
}

// The initialiser subscribes FollowStatus once for the whole program, so no controller has to
// register itself. The constant exists only to run it.
[[maybe_unused]] const bool kListening = [] {
  UnitFigures::OnStatusChanged.AddListener(&FollowStatus);
  return true;
}();

}  // namespace

void PlayerSkillController::Init() { isReady = isReserve = isCooling = false; }

void PlayerSkillController::PanelInit(bool doMasking) {
  // The qualified call skips overrides. MusicSwitchSkillController::Init calls PanelInit, so a
  // virtual call here would recurse without end.
  PlayerSkillController::Init();
  if (!skillData) return;
  // Equal values mean a full charge. Without skill data the method has already returned, and the
  // skill stays not ready.
  coolTime = coolPassTime = skillData->coolTime;
  OnChanged(doMasking ? ChargedMasked : Charged);
  isReady = true;
}

void PlayerSkillController::ContainerInit(bool doMasking) {
  PanelInit(doMasking);
  OnChanged(SkillGiven);
}

bool PlayerSkillController::IsCounting() const {
  return !IsChargeWorkStop && skillGroupController && !IsDeadTargetUnit();
}

void PlayerSkillController::coolTimeMainWork() {
  if (!IsCounting()) return;
  // Announced before countCoolTime, so the listener sees the count as it stood at the start of the
  // frame.
  OnChanged(Counting);
  countCoolTime();
}

void PlayerSkillController::AddCoolTime(float seconds) {
  SkillUseController::AddCoolTime(seconds);
  OnChanged(CoolTimeAdded);
}

void PlayerSkillController::SubstractCoolTime(float seconds) {
  SkillUseController::SubstractCoolTime(seconds);
  OnChanged(CoolTimeCut);
}

void PlayerSkillController::endCoolTime() {
  SkillUseController::endCoolTime();
  OnChanged(CoolingEnded);
}

bool PlayerSkillController::isRecast() const { return skillGroupController->IsRecast(); }

void PlayerSkillController::RecastEndWork() {
  if (IsDeadTargetUnit()) return;
  isPanelRecast = false;
  OnChanged(RecastEnded);
}

void PlayerSkillController::SkillReserve() {
  // Reserving a skill that is already reserved cancels it, so two calls in a row leave it
  // unreserved.
  if (isReserve) return ForcedReserveCancel();
  isReserve = true;
  OnChanged(Reserved);
}

void PlayerSkillController::DispCancelSkill() {
  isReserve = false;
  OnChanged(ReserveCancelled);
}

void PlayerSkillController::ForcedReserveCancel() {
  // Clears isReserve and announces first, so the flag is already down when the group passes the
  // cancellation on.
  DispCancelSkill();
  if (const auto group = Group()) group->SkillPanelCancel(this);
}

void PlayerSkillController::SkillUsed() {
  // Listeners to Used still see the old count, because cooling starts from zero only after this
  // call.
  OnChanged(Used);
  isCooling = true;
  coolPassTime = 0;
}

void PlayerSkillController::ChangeNormal() {
  isReserve = false;
  isCurrent = isCooling = true;
  OnChanged(Ended);
}

void PlayerSkillController::SetReserveNum(int number) {
  reserveNum = number;
  OnChanged(QueueMoved);
}

void PlayerSkillController::PanelOff() {
  isReady = isCooling = isPanelRecast = false;
  OnChanged(ShutOff);
}

void PlayerSkillController::PanelComeback() {
  isReady = true;
  // A virtual call, so an override's own work at the end of cooling runs on a comeback too.
  endCoolTime();
}

void PlayerSkillController::SetUsable(bool isUsable) {
  isUnusable = !isUsable;
  OnChanged(UsableChanged);
}

Ref<PlayerSkillGroupController> PlayerSkillController::Group() const {
  const auto group = skillGroupController.As<PlayerSkillGroupController>();
  if (!group) Debug::LogError("SkillPanelContainerControllerにキャストできない");
  return group;
}

void PlayerSkillController::RestoreFromSaveData(const QuestBattleSaveSkillPanelData& record) {
  SetSkillPanelData(record);
  // A skill that is not cooling counts as full: with a coolTime of 20, coolPassTime becomes 20
  // whatever it held.
  if (!isCooling) coolPassTime = coolTime;
  if (skillData) OnChanged(Restored);
}

}  // namespace Lumo
