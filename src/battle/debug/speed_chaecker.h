// A developer's view of every unit's speed gauge: one row per unit with its name and a bar of how full the gauge is,
// refreshed every frame. It fills itself as the friend of a quest battle joins the fight; it sits on the object
// "DebugArea".
#pragma once

#include <vector>

#include "battle/data/unit_list.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiSlider;

class SpeedChaecker : public Component {
 public:
  static constexpr float kRowPitch = 80;

  ui::Node Layout();
  // Replaces every row: the allies first, then the enemies, living or not.
  void Init(const UnitList& allyUnits, const UnitList& enemyUnits);
  void setData();

  ui::Node DebugContainer;  // the row: a text "name" and a bar "Slider"
  UnitList atkUnitList;

 protected:
  void OnFirstFrame() override;
  // After the units have moved their gauges in this frame, so that a bar never lags behind its unit.
  void OnLateFrame() override { setData(); }

 private:
  // Each row follows the unit it was made for, so that two units of one name show their own gauges.
  struct SpeedRow {
    UnitRef unit;
    Ref<UiSlider> bar;
  };

  Ref<SceneObject> SpeedDebug;
  std::vector<SpeedRow> rows;
};

}  // namespace Lumo
