// A monster of a quest, raid or world-boss wave.
#pragma once

#include "battle/unit/general_unit_controller.h"

namespace Lumo {

class EnemyUnitController : public GeneralUnitController {
 public:
  int Size() const override { return static_cast<int>(size); }
  bool IsPlayer() const override { return false; }

  void SetUnitData(const Shared<UnitData>& record, const Ref<BattleManager>& battle) override;
  void Dead(bool doSpeak) override;
  // Skips the motion, the cry and the exit presentation, yet still raises OnDeadUnit.
  void InstantDead() override;
  void Walk() { PlayLooped("MoveAdvance"); }

 protected:
  void damageAction() override;

  // Stays Small until SetUnitData is given an enemy record; other kinds of record leave it alone.
  EnemyUnitData::Size size = EnemyUnitData::Size::Small;
};

}  // namespace Lumo
