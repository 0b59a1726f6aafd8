// A developer's view that lays out one row per special attack of each enemy: a column per enemy, a row per skill.
// Nothing calls it, and its refresh changes nothing.
#pragma once

#include <vector>

#include "battle/data/unit_list.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class EnemyCoolDebug : public Component {
 public:
  ui::Node DebugContainer;  // the row: a text "name"
  UnitList enemyList;
  std::vector<Ref<SceneObject>> debugList;
  Ref<SceneObject> TimeDebug;

  void Init(const UnitList& enemyUnits);
  void setDebugObject(const UnitRef& enemy, int index);
  void dispCoolTime() {}
};

}  // namespace Lumo
