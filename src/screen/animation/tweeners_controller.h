// Plays a group of tweens together, and reports once when all have finished.
#pragma once

#include <vector>

#include "engine/animation/tweener.h"

namespace Lumo {

class TweenersController : public Component {
 public:
  std::vector<Ref<Tweener>> tweeners;
  Event<> onFinished;

  void PlayAnim(bool isForward);
  void SkipAnim(bool isForward);
  void ResetToBeginning();
  // Replaces all listeners.
  void SetOnFinishCallback(Callback<> callback);
  void ClearOnFinishCallback() { onFinished.Clear(); }

 private:
  Routine AwaitFinish();
};

}  // namespace Lumo
