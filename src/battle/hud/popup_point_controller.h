// The numbers and labels that pop up over one slot's unit.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

struct DamageData;

class PopupPointController : public Component {
 public:
  void SetPosition(const Ref<SceneObject>& anchor) { Unbuilt(); }
  void DamagePopup(const Shared<DamageData>& damageData) { Unbuilt(); }
  void RecoveryPopup(int recoveryPoint) { Unbuilt(); }
  void CounterPopUp() { Unbuilt(); }
  void AdditionalAttackpopUp() { Unbuilt(); }
  void MissAttackpopUp(Vec3 unitPosition) { Unbuilt(); }
  void DeathPopUp() { Unbuilt(); }
};

}  // namespace Lumo
