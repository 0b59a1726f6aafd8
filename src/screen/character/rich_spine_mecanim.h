// A character's hold on its animator: plays presets, and keeps the changes they reserve until each layer takes its own.
#pragma once

#include <map>

#include "screen/character/rich_spine_parts.h"
#include "screen/character/state_behaviours.h"

namespace Lumo {

class RichSpineMecanim : public IRichSpineAnimator, public IReservedTransition, public ITransitionReservable {
 public:
  Ref<Animator> animator;

  void Initialize() override { SetupStateBehaviours(); }
  void Play(const std::string& name) override;
  bool IsLipMoving() const override;
  void SetIsLipMoving(bool isMoving) override;

  void ReserveTransition(const std::string& stateName, float duration, int layer) override;
  bool IsReserved(int layer) const override;
  bool TransitionToReserved(int layer, const AnimatorStateInfo& stateInfo) override;

 protected:
  void OnEnable() override { SetupStateBehaviours(); }

 private:
  struct Reservation {
    std::string stateName;
    float duration = 0;
  };

  void SetupStateBehaviours();

  std::map<int, Reservation> reservedTransitions;
};

}  // namespace Lumo
