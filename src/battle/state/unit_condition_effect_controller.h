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
  void PutEffectsDisp() { SetEffectsActive(true); }
  void PutEffectsHide() { SetEffectsActive(false); }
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
