/*
 * Drives the animator through its parameters and cross-fades, and holds at most one reserved
 * change per layer. State behaviours receive this object as their target, reserve changes through
 * it and later ask it to carry them out. A reservation counts only while both the map entry and
 * the animator's flag are set.
 */
#include "screen/character/rich_spine_mecanim.h"

#include "base/strings.h"

namespace Lumo {

void RichSpineMecanim::SetupStateBehaviours() {
  for (const auto& behaviour : animator->GetBehaviours<StateReserveTransitions>())
    behaviour->transitionReservable = this;
  for (const auto& behaviour : animator->GetBehaviours<StateTransitionToReserved>())
    behaviour->transitionExecutable = this;
}

void RichSpineMecanim::Play(const std::string& name) {
  if (!str::Trim(name).empty()) animator->CrossFade(name, 0);
}

bool RichSpineMecanim::IsLipMoving() const { return animator->GetBool(RichSpineConst::LipMoveParameterName); }

void RichSpineMecanim::SetIsLipMoving(bool isMoving) {
  animator->SetBool(RichSpineConst::LipMoveParameterName, isMoving);
}

void RichSpineMecanim::ReserveTransition(const std::string& stateName, float duration, int layer) {
  // Building the name throws for an invalid layer, before the map is touched. A later reservation
  // replaces an earlier one on the same layer.
  animator->SetBool(RichSpineConst::GetReservedStateParameterName(layer), true);
  reservedTransitions[layer] = {stateName, duration};
}

bool RichSpineMecanim::IsReserved(int layer) const {
  return reservedTransitions.contains(layer) && animator->GetBool(RichSpineConst::GetReservedStateParameterName(layer));
}

bool RichSpineMecanim::TransitionToReserved(int layer, const AnimatorStateInfo& stateInfo) {
  if (!reservedTransitions.contains(layer)) return false;
  const Reservation reserved = reservedTransitions.at(layer);
  // Lowered before the state is compared, so IsReserved turns false even when no cross-fade
  // follows.
  animator->SetBool(RichSpineConst::GetReservedStateParameterName(layer), false);
  if (stateInfo.IsName(reserved.stateName)) return false;
  animator->CrossFade(reserved.stateName, reserved.duration, layer);
  reservedTransitions.erase(layer);
  return true;
}

}  // namespace Lumo
