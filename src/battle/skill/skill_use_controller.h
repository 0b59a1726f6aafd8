// One skill of one unit, with its cool-down: the base of the player's panels, and the enemies' slot without a display.
#pragma once

#include "base/shared.h"
#include "battle/data/unit_list.h"
#include "engine/scene/component.h"

namespace Lumo {

class SkillGroupController;
class SpecialAttack;
struct QuestBattleSaveSkillPanelData;
struct SkillData;

class SkillUseController : public Component {
 public:
  virtual void Init() {}
  virtual void ContainerInit() = 0;
  virtual void AddCoolTime(float seconds);
  virtual void SubstractCoolTime(float seconds);
  virtual void endCoolTime();
  // Its skill has ended.
  virtual void ChangeNormal() = 0;
  // Whether its side is in the group recast.
  virtual bool isRecast() const = 0;

  void endCoolTimeFromRecast() { endCoolTime(); }
  static int outputRemainingTime(float time, float passtime) { return FloorToInt(time - passtime) + 1; }
  bool IsDeadTargetUnit() const;
  float RemainingRecastTime() const;
  Ref<SpecialAttack> GetSpecialAttack() const;

  Shared<QuestBattleSaveSkillPanelData> ConvertToSaveData() const;
  virtual void RestoreFromSaveData(const QuestBattleSaveSkillPanelData& record) { SetSkillPanelData(record); }

  Ref<SkillGroupController> skillGroupController;
  UnitRef trgUnitCtr;
  Shared<SkillData> skillData;  // null for an empty slot
  bool isReady = false;         // accepts taps
  bool isReserve = false;
  int reserveNum = 0;  // its place in the queue, from 1
  bool isCooling = false;
  float coolPassTime = 0;
  float coolTime = 0;
  bool isCurrent = false;      // its skill ran last
  bool isPanelRecast = false;  // waits for the group's recast instead of its own cool-down

 protected:
  void OnFrame() override { coolTimeMainWork(); }
  virtual void coolTimeMainWork() { countCoolTime(); }
  virtual void countCoolTime();
  void SetSkillPanelData(const QuestBattleSaveSkillPanelData& record);
};

class SkillHasnoPanelController : public SkillUseController {
 public:
  using SkillUseController::Init;
  void Init(const Ref<SkillGroupController>& group) { skillGroupController = group; }
  void ContainerInit() override;
  void ChangeNormal() override { isCooling = true; }
  bool isRecast() const override;

 private:
  void OnFirstFrame() override { isCurrent = true; }
};

}  // namespace Lumo
