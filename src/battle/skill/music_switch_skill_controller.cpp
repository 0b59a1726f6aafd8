/*
 * Moves the switch between charged, reserved, playing and cooling by rewriting its flags and
 * announcing each change through OnChanged. StartPlay ties the song to a unit state, and the end
 * of that state calls StopPlay. CoolingOn starts the count and endCoolTime makes the switch usable
 * again, lifting the manager's first lock. The announcements run in the middle of these methods,
 * so the order of flag writes and OnChanged decides what a listener sees.
 */
#include "battle/skill/music_switch_skill_controller.h"

#include "battle/data/battle_save_data.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/state/unit_state.h"
#include "core/debug.h"

namespace Lumo {

using enum PlayerSkillChange;

// A copy that is only for show has no group, and keeps the look it was made with.
void MusicSwitchSkillController::OnFrame() {
  if (!skillGroupController) return;
  PlayerSkillController::OnFrame();
  OnChanged(Counted);
}

void MusicSwitchSkillController::Init() {
  // PanelInit returns before setting isReady when there is no skill data, so isReady is set again
  // below.
  PanelInit(true);
  OnChanged(CountShown);
  isReady = true;
}

void MusicSwitchSkillController::CoolingOn(float seconds) {
  const bool wasReserved = isReserve;
  // isReserve is kept, so a reservation outlives the start of cooling. Listeners to CoolingStarted
  // run while isCooling is still false and the old count is in place.
  isPlaying = isCanAction = isCooling = isReady = false;
  isReserve = wasReserved;
  OnChanged(CoolingStarted);
  coolPassTime = 0;
  coolTime = seconds;
  isCooling = isReady = true;
}

void MusicSwitchSkillController::ClearAll() {
  isPlaying = isCanAction = isCooling = isReady = isReserve = false;
  OnChanged(Cleared);
}

void MusicSwitchSkillController::ChangeUnit() {
  if (!musicSwitchManager->isFirstLocking) {
    isCanAction = true;
    return;
  }
  // Read before CoolingOn, which zeroes coolPassTime. With 12 seconds passed, a shared time of 14
  // resumes the count at 14, while -1 resumes it at 12.
  const float passed = coolPassTime;
  CoolingOn(coolTime);
  const float shared = musicSwitchManager->RestFirstRecastTime(this);
  coolPassTime = shared > 0 ? shared : passed;
}

void MusicSwitchSkillController::SelectSinger(const UnitRef& ally, bool isReservingTime) {
  if (!isReserve || isReservingTime) trgUnitCtr = ally;
}

void MusicSwitchSkillController::ReserveMemoryCancel(GeneralUnitController& unit) {
  if (isReserve && trgUnitCtr.Get() == &unit) ForcedReserveCancel();
}

void MusicSwitchSkillController::StartPlay(const Shared<UnitState>& unitState, bool doDisplayEffect) {
  // Both checks come before any flag changes, so a null state or a song already playing leaves the
  // switch as it was.
  if (!unitState) return Debug::LogError("effectUnitState is null");
  if (isPlaying) throw std::logic_error("A song is playing already");
  SetUnitState(unitState);
  // Drops any reservation and cooling along with the other flags, so isPlaying has to be set after
  // it.
  ClearAll();
  isPlaying = true;
  OnChanged(doDisplayEffect ? SongStartedShown : SongStarted);
}

void MusicSwitchSkillController::SetUnitState(const Shared<UnitState>& unitState) {
  effectingUnitState = unitState;
  unitState->OnEndShout.Add(Guard([this] {
    effectingUnitState = nullptr;
    StopPlay();
  }));
}

void MusicSwitchSkillController::StopPlay() {
  isPlaying = isCanAction = isCooling = isReady = isReserve = false;
  OnChanged(SongStopped);
}

void MusicSwitchSkillController::SetWaitTurn(int) {
  StopPlay();
  // StopPlay clears isReady, so this must follow it. The turn count passed in is not used.
  isReady = true;
}

void MusicSwitchSkillController::ClearWaitTurn() {
  StopPlay();
  OnChanged(ChargeShown);
}

void MusicSwitchSkillController::endCoolTime() {
  SkillUseController::endCoolTime();
  // The flag and the lock are settled before the announcement, so a listener to CoolingEnded finds
  // the switch usable.
  isCanAction = true;
  musicSwitchManager->ClearFirstLock();
  OnChanged(CoolingEnded);
}

// Unlike the other skills, it can act again even while its singer is down.
void MusicSwitchSkillController::RecastEndWork() {
  const bool isShown = !IsDeadTargetUnit();
  // With the singer down, isPanelRecast stays set and RecastHeld is announced instead.
  if (isShown) isPanelRecast = false;
  isCanAction = true;
  OnChanged(isShown ? RecastEnded : RecastHeld);
}

void MusicSwitchSkillController::ChangeNormal() {
  // The base version also sets isCurrent and isCooling; here both stay untouched.
  isReserve = false;
  OnChanged(Ended);
}

Shared<QuestBattleSaveMusicSwitchData> MusicSwitchSkillController::ConvertToSaveMusicData() const {
  return MakeShared<QuestBattleSaveMusicSwitchData>(QuestBattleSaveMusicSwitchData{isPlaying, isCanAction});
}

void MusicSwitchSkillController::RestoreFromSaveData(const QuestBattleSaveMusicSwitchData& saveMusicSwitch,
                                                     const QuestBattleSaveSkillPanelData& panelRecord,
                                                     const Shared<UnitState>& unitState) {
  if (!saveMusicSwitch.isPlaying) {
    RestoreFromSaveData(panelRecord);
  } else {
    // Only the record is taken over. The base restore would also fill the count of a skill that is
    // not cooling and announce Restored.
    SetSkillPanelData(panelRecord);
    if (unitState) StartPlay(unitState, false);  // none when the singer had fallen
  }
  // Must come after StartPlay, whose ClearAll sets isCanAction to false.
  isCanAction = saveMusicSwitch.isCanAction;
  // The save does not say who was to sing.
  if (!trgUnitCtr) isReserve = false;
}

}  // namespace Lumo
