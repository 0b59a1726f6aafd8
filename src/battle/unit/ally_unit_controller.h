// A card character: a member of the player's party, the friend's unit, a reserve unit, or, mirrored, an arena opponent.
#pragma once

#include "battle/unit/general_unit_controller.h"

namespace Lumo {

class AllyUnitController : public GeneralUnitController {
 public:
  int Size() const override { return 1; }
  bool IsPlayer() const override { return !isReverse; }
  bool IsAllyController() const override { return true; }
  bool IsSubUnit() const override { return isSubUnit; }
  void SetIsSubUnit(bool value) override { isSubUnit = value; }

  void SetUnitData(const Shared<UnitData>& record, const Ref<BattleManager>& battle) override;
  // A reversed unit faces left and counts as an opponent.
  void SetUnitData(const Shared<UnitData>& record, bool reverse, const Ref<BattleManager>& battle);

  void Idle() override;
  bool PlayAbnormalityMotionIfCannotAction() override;
  void Dead(bool doSpeak) override;
  void InstantDead() override;
  void ShowSuperEvolutionEffect(bool doShow);
  // Repeats the win pose at irregular intervals until the scene ends.
  void VictoryMotion();
  void LeaveBattle() { PlayLooped("MoveRecession"); }

 protected:
  void damageAction() override;

  bool isReverse = false;

 private:
  void LieDown();

  bool isSubUnit = false;
};

}  // namespace Lumo
