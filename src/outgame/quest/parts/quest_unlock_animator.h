// A padlock that shakes and bursts open, for a stage, chapter or difficulty that has just been unlocked.
#pragma once

#include "engine/ui/node.h"
#include "screen/animation/state_machine_events.h"

namespace Lumo {

class QuestUnlockAnimator : public Component, public IStateMachineExitEventHandler {
 public:
  // Centred in its parent, and invisible until it plays.
  ui::Node Layout();
  // Ends when the animation does.
  Routine StartOpenAnimation();
  bool IsPlaying() const { return isStarted; }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { isEnded = true; }

 private:
  static constexpr char startTriggerName[] = "Open";

  Ref<Animator> animator;
  bool isStarted = false;
  bool isEnded = false;
};

}  // namespace Lumo
