// What the actions of the skill graphs share. They look at the side whose skill turn it is, and answer with events.
#pragma once

#include "battle/data/unit_list.h"
#include "kits/state_graph/state_graph.h"

namespace Lumo {

class BattleManager;
class UnitManager;
struct SkillUseSet;

class CheckerBase : public StateAction {
 public:
  // Made and destroyed in one place, not in every graph that holds one.
  CheckerBase();
  ~CheckerBase() override;

 protected:
  // Finds the battle and the acting side.
  void init();
  UnitList LivingUnits() const;
  // Vanished enemies among them.
  UnitList DeadUnits() const;

  Ref<UnitManager> CheckTarget;
  SharedList<SkillUseSet> UseList;
  Ref<BattleManager> battleManager;
};

}  // namespace Lumo
