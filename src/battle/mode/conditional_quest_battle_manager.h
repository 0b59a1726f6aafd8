// The conditions quest: five allies on the field, and, when the server asks for it, no cut-ins at all.
#pragma once

#include "battle/mode/quest_battle_manager.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {

class ConditionalQuestAllyUnitManager : public UnitManager {
 public:
  void AdjustSortingOrder() override;
  void ChangeUnitPosition(int battleMode) override;
};

class ConditionalQuestBattleManager : public QuestBattleManager {
 public:
  static constexpr char ommitCutinSkillMsg[] = "特定端末において、必殺技演出は全てスキップされます";

  ui::Node Layout();

  bool IsOmmitCutinSkill() const override { return BattleData && BattleData->isOmmitCutinSkillAnimation; }
  std::string OmmitCutinSkillMsg() const override;

 private:
  bool CanResume(int questType) const override;
};

}  // namespace Lumo
