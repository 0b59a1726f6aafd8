// The hexa quest: reserves take the places of the fallen, and the battle is lost at once when they run out.
#pragma once

#include "battle/mode/quest_battle_manager_base.h"

namespace Lumo {

class BattleSubUnitManager;

class HexaQuestBattleManager : public QuestBattleManagerBase {
 public:
  ui::Node Layout();

  SkillEffectData::TargetBattleType BattleType() const override { return SkillEffectData::TargetBattleType::HexaQuest; }
  bool IsDuringTurnWaiting() const override;
  bool CanStepIn(const UnitList& fallen) const override;
  bool StepIn(const UnitList& fallen) override;

 private:
  bool CanResume(int questType) const override;
  Routine InitBattleData() override;
  void ReplaceUnitData() override {}
  Routine InitAddAllyUnit() override;
  void AddToSave(QuestBattleSaveData& save) const override;

  Ref<BattleSubUnitManager> battleSubUnitManager;
};

}  // namespace Lumo
