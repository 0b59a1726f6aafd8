// The ordinary quest battle: a friend's unit steps in for the first ally to fall, and a fallen party may pay to go on.
#pragma once

#include "battle/mode/quest_battle_manager_base.h"

namespace Lumo {

class BattleFriendHelpManager;

class QuestBattleManager : public QuestBattleManagerBase {
 public:
  ui::Node Layout();

  SkillEffectData::TargetBattleType BattleType() const override {
    return SkillEffectData::TargetBattleType::NormalQuest;
  }
  bool IsDuringTurnWaiting() const override;
  bool CanStepIn(const UnitList& fallen) const override;
  bool StepIn(const UnitList& fallen) override;
  void BattleContinue() { StartRoutine(ContinueRoutine()); }

 protected:
  ui::Node LayoutWithFriend(ui::Node allySide, int allySlots);

  Routine Init() override;
  bool CanResume(int questType) const override;
  Routine InitBattleData() override;
  void ReplaceUnitData() override;
  Routine InitAddAllyUnit() override;
  void AddToSave(QuestBattleSaveData& save) const override;
  UnitList PartyUnits() const override;
  bool CanContinue() const override;
  Routine TakeUpLostContinue() override { return ContinueRoutine(); }

 private:
  Routine ContinueRoutine();
  void ReviveParty();

  Ref<BattleFriendHelpManager> battleFriendHelpManager;
};

}  // namespace Lumo
