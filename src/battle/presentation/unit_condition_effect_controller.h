// Keeps the looping effects on one unit (bubbles of poison, flames, a mark on the face) in line with its states. It
// sits beside the controller on every unit's figure and hears what the unit announces of its states
// (unit/effect_signals.h): a change, their effects hidden or shown, and their end as the unit falls or celebrates.
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"
#include "battle/state/unit_state.h"
#include "engine/scene/component.h"

namespace Lumo {

class GeneralUnitController;

class UnitConditionEffectController : public Component {
 public:
  // Shows or hides the effects of the unit's states, as while it acts in front of the camera; nothing for a figure
  // without them.
  static void ConditionEffectDispControl(const GeneralUnitController& unit, bool isDisp);

  // States are told apart by identity, so one whose turns change keeps its effect.
  void EffectRenew(const SharedList<UnitState>& stateList);
  void ConditionEffectDispControl(bool isDisp) { SetEffectsActive(isDisp); }
  void AllDelete();
  void ChangeEffectSorting(int setSortingOrder);
  // The effect of that name on the unit's anchor for that place, made by the battle's effects; null for a missing
  // template.
  Ref<SceneObject> UnitStateEffectCreate(const std::string& effectName, EffectPosition effectPosition);
  static void UnitStateEffectDestroy(const Ref<SceneObject>& targetEffect);

 private:
  const GeneralUnitController& Unit() const;
  std::string EffectName(const UnitState& state) const;
  void effectAdd(const UnitState& state);
  void effectRemove(const UnitState& state);
  void SetEffectsActive(bool active);

  SharedList<UnitState> nowDispConditionEffects;
  std::vector<Ref<SceneObject>> putEffects;
};

}  // namespace Lumo
