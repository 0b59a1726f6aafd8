// Keeps the looping effects on one unit (bubbles of poison, flames, a mark on the face) in line with its states.
#pragma once

#include <string>
#include <vector>

#include "base/lifetime.h"
#include "base/shared.h"

namespace Lumo {

class GeneralUnitController;
class SceneObject;
class UnitState;

class UnitConditionEffectController {
 public:
  explicit UnitConditionEffectController(GeneralUnitController& unit) : unit(unit) {}

  // States are told apart by identity, so one whose turns change keeps its effect.
  void EffectRenew(const SharedList<UnitState>& stateList);
  // Shows or hides them all, as while the unit acts in front of the camera.
  void ConditionEffectDispControl(bool isDisp) { SetEffectsActive(isDisp); }
  void AllDelete();
  void ChangeEffectSorting(int setSortingOrder);

 private:
  std::string EffectName(const UnitState& state) const;
  void effectAdd(const UnitState& state);
  void effectRemove(const UnitState& state);
  void SetEffectsActive(bool active);

  GeneralUnitController& unit;
  SharedList<UnitState> nowDispConditionEffects;
  std::vector<Ref<SceneObject>> putEffects;
};

}  // namespace Lumo
