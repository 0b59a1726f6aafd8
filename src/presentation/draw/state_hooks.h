// Calls a view when its animator enters and leaves a state: `.State("Wait").With<StateHooks>(onEnter, onExit)`.
#pragma once

#include "engine/animation/animator.h"

namespace Lumo {

class StateHooks : public StateMachineBehaviour {
 public:
  explicit StateHooks(Callback<> onEnter, Callback<> onExit = nullptr)
      : onEnter(std::move(onEnter)), onExit(std::move(onExit)) {}

  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { onEnter(); }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { onExit(); }

 private:
  Callback<> onEnter, onExit;
};

}  // namespace Lumo
