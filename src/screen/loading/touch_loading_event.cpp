/*
 * Freezes the result animation by setting its animator's speed to 0 at one event, until other code
 * sets IsStop.
 */
#include "screen/loading/touch_loading_event.h"

#include "engine/animation/animator.h"
#include "screen/loading/loading_tips_prefab.h"

namespace Lumo {

void TouchLoadingEvent::OnCreate() {
  const Ref<Animator> animator = GetComponent<Animator>();
  animator->On("SetLoading", Method(this, &TouchLoadingEvent::SetLoading));
  animator->On("DeleteLoadingCondition", Guard([this] { StartRoutine(DeleteLoadingCondition()); }));
}

void TouchLoadingEvent::SetLoading() {
  LoadingScreen->SetActive(true);
  LoadingTips->SetAccessUI();
}

Routine TouchLoadingEvent::DeleteLoadingCondition() {
  const Ref<Animator> animator = GetComponent<Animator>();
  // The animator stays at the point where the event fired, and the loading objects are hidden only
  // after its speed is back.
  animator->speed = 0;
  co_await Until([this] { return IsStop; });
  animator->speed = 1;
  LoadingScreen->SetActive(false);
  LoadingTips->SetActive(false);
}

}  // namespace Lumo
