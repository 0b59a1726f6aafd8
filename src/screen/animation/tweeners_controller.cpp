/*
 * Plays, skips or rewinds a list of tweens as one, and raises onFinished when a play has run out
 * or was skipped.
 */
#include "screen/animation/tweeners_controller.h"

#include "base/seq.h"

namespace Lumo {

void TweenersController::PlayAnim(bool isForward) {
  // Ends the wait of an earlier play, which would otherwise report as well.
  StopAllRoutines();
  for (const Ref<Tweener>& tween : tweeners) tween->Play(isForward);
  StartRoutine(AwaitFinish());
}

Routine TweenersController::AwaitFinish() {
  const auto isPlaying = [](const Ref<Tweener>& tween) {
    // Tweens of other styles aren't waited for, so one that repeats can't hold back the report.
    return tween->IsEnabled() && tween->style == TweenStyle::Once;
  };
  co_await While([&] { return seq::Any(tweeners, isPlaying); });
  onFinished();
}

void TweenersController::SkipAnim(bool isForward) {
  StopAllRoutines();
  for (const Ref<Tweener>& tween : tweeners) {
    tween->SetTweenFactor(isForward ? 1 : 0);
    tween->Play(isForward);
  }
  onFinished();
}

void TweenersController::ResetToBeginning() {
  for (const Ref<Tweener>& tween : tweeners) tween->ResetToBeginning();
}

void TweenersController::SetOnFinishCallback(Callback<> callback) {
  onFinished.Clear();
  onFinished.Add(std::move(callback));
}

}  // namespace Lumo
