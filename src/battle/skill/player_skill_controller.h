// One of the player's skills, on a panel of its own: its cool-down, its reservation, the group's recast and the save.
// It announces each change for its panel (hud/skill_panel_controller.h), which shows it and hands it the taps.
#pragma once

#include "base/event.h"
#include "battle/skill/skill_use_controller.h"

namespace Lumo {

class PlayerSkillGroupController;

// What a panel shows of a change; each names the call that made it.
enum class PlayerSkillChange {
  Counting,          // a frame of its cool-down is to count: the panel shows the count the frame starts with
  Charged,           // PanelInit: full
  ChargedMasked,     // PanelInit: full, and covered until the first recast ends
  SkillGiven,        // ContainerInit: its skill's picture
  CoolTimeAdded,     // AddCoolTime
  CoolTimeCut,       // SubstractCoolTime
  CoolingEnded,      // endCoolTime
  RecastBegun,       // the group's recast begins
  RecastEnded,       // RecastEndWork
  Reserved,          // SkillReserve
  ReserveCancelled,  // DispCancelSkill
  Used,              // SkillUsed
  Ended,             // ChangeNormal
  ShutOff,           // PanelOff
  Restored,          // RestoreFromSaveData
  QueueMoved,        // its place in the queue
  UsableChanged,     // its unit can or cannot use skills
  // The music switch's own.
  Cleared,           // ClearAll
  CoolingStarted,    // CoolingOn
  SongStarted,       // StartPlay, quietly
  SongStartedShown,  // StartPlay, with its effect and sound
  SongStopped,       // StopPlay
  Counted,           // its frame's count is done
  Renewed,           // LockButton: its cover and count
  CountShown,        // Init, UnlockButton: its count
  RecastHeld,        // RecastEndWork while its singer is down
  ChargeShown,       // ClearWaitTurn
};

class PlayerSkillController : public SkillUseController {
 public:
  void Init() override;
  // Charged; with `doMasking` it stays covered until the first recast ends.
  void PanelInit(bool doMasking);
  void ContainerInit() override { ContainerInit(false); }
  void ContainerInit(bool doMasking);

  void AddCoolTime(float seconds) override;
  void SubstractCoolTime(float seconds) override;
  void endCoolTime() override;
  bool isRecast() const override;
  virtual void RecastEndWork();
  void RecastBegun() { OnChanged(PlayerSkillChange::RecastBegun); }
  void PanelActiveChange() { coolPassTime = coolTime; }

  // The manager has just queued it.
  void SkillReserve();
  void DispCancelSkill();
  void ForcedReserveCancel();
  void SkillUsed();
  void ChangeNormal() override;
  void SetReserveNum(int number);
  // Its owner has fallen, or is back.
  virtual void PanelOff();
  virtual void PanelComeback();
  void SetUsable(bool isUsable);

  void RestoreFromSaveData(const QuestBattleSaveSkillPanelData& record) override;

  // Whether its cool-down runs this frame.
  bool IsCounting() const;
  // Logs an error, and gives null, when the group is not the player's.
  Ref<PlayerSkillGroupController> Group() const;

  Event<PlayerSkillChange> OnChanged;
  bool IsChargeWorkStop = false;
  bool isUnusable = false;  // its unit can neither act nor use skills

 protected:
  void coolTimeMainWork() override;
};

}  // namespace Lumo
