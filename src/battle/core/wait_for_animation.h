// A wait for routines that lasts until an animator's current state has played to its end or has been left.
#pragma once

#include "engine/animation/animator.h"
#include "engine/routine/routine.h"

namespace Lumo {

class WaitForAnimation : public Wait {
 public:
  explicit WaitForAnimation(const Ref<Animator>& animator, int layerNo = 0)
      : m_animator(animator), m_lastStateHash(animator->CurrentState(layerNo).id), m_layerNo(layerNo) {}

  bool keepWaiting() const {
    if (!m_animator) return false;
    const AnimatorStateInfo state = m_animator->CurrentState(m_layerNo);
    return state.id == m_lastStateHash && state.normalizedTime < 1;
  }
  bool IsOver() override { return !keepWaiting(); }

 private:
  Ref<Animator> m_animator;
  int m_lastStateHash;
  int m_layerNo;
};

}  // namespace Lumo
