/*
 * Runs the stage on request: it finds the result layout for a card count, forwards state names and
 * triggers to the main animator, plays the pick-up movie and sorts drags into flicks by their
 * duration. SetupResource has to set the movie's path before PlayMovie can show anything. Whether
 * the movie plays out, is stopped or has no path, control ends in InvokeFinished.
 */
#include "presentation/draw/versatile_gacha_view.h"

#include "base/seq.h"
#include "core/debug.h"
#include "engine/animation/animator.h"
#include "engine/scene/host.h"
#include "kits/media/movie_player.h"
#include "resource/file_util.h"
#include "resource/resource_util.h"
#include "screen/animation/animator_parameters.h"

namespace Lumo {

void VersatileGachaRareLightLayout::RefreshObjects() const {
  for (const Ref<SceneObject>& place : Containers()) place->DestroyChildren();
}

const VersatileGachaRareLightLayout* VersatileGachaView::GetResultLayout(int gachaCount) const {
  // Counts start at one and indexes at zero: 10 cards use layoutList[9], while 0 or, with 14
  // layouts, 15 is logged and gives null.
  if (gachaCount >= 1 && gachaCount <= seq::Size(layoutList)) return &layoutList[gachaCount - 1];
  Debug::LogErrorFormat("ガチャ回数:{0}回に対応したレイアウトが見つかりませんでした", gachaCount);
  return nullptr;
}

void VersatileGachaView::ResetResultLayout() {
  for (const VersatileGachaRareLightLayout& layout : layoutList) layout.RefreshObjects();
}

void VersatileGachaView::PlayState(const std::string& stateName) { mainStateMachine->Play(stateName); }

bool VersatileGachaView::IsNameCurrentState(const std::string& stateName) const {
  return !stateName.empty() && mainStateMachine->CurrentState().IsName(stateName);
}

void VersatileGachaView::SetMainTrigger(const std::string& name) { mainStateMachine->SetTrigger(name); }
void VersatileGachaView::ResetMainTrigger(const std::string& name) { mainStateMachine->ResetTrigger(name); }

void VersatileGachaView::SetBranchParameter(const std::string& name, int value) {
  AnimatorParametersDeferredSetter::SetDeferredInt(mainStateMachine, name, value);
}

void VersatileGachaView::ResetEvents() {
  for (Event<>* event :
       {&OnEnterWaitTap, &OnEnterExecute, &OnExitExecute, &OnEnterResult, &OnEnterPickupMovie, &OnExitPickupMovie})
    event->Clear();
}

Routine VersatileGachaPickupMovieView::SetupResource(std::string moviePath) {
  const Ref<VersatileGachaPickupMovieView> view = this;
  co_await ResourceUtil::CheckInstallCo(moviePath, true);
  // The component may be gone by the time the awaited check returns, so the reference is tested
  // before the member is written.
  if (view) ResourcePath = FileUtil::GetLocalPath(moviePath);
}

void VersatileGachaPickupMovieView::PlayMovie() {
  if (!movieRoutine.IsRunning())
    movieRoutine = StartRoutine(PlayToEnd(), Method(this, &VersatileGachaPickupMovieView::InvokeFinished));
}

Routine VersatileGachaPickupMovieView::PlayToEnd() {
  // Ending here still runs the completion callback, so a listener isn't left waiting for a movie
  // without a path.
  if (ResourcePath.empty()) co_return;
  movieImageObject->SetActive(true);
  manaMovieUi->SetFile(ResourcePath);
  manaMovieUi->Play();
  co_await Until([this] { return manaMovieUi->IsEnd(); });
}

void VersatileGachaPickupMovieView::StopMovie() {
  // A movie that ended by itself has already raised OnPlayFinished; a late stop must not raise it
  // again.
  if (!movieRoutine.IsRunning()) return;
  movieRoutine.Stop();
  manaMovieUi->Stop();
  InvokeFinished();
}

void VersatileGachaPickupMovieView::InvokeFinished() {
  movieImageObject->SetActive(false);
  OnPlayFinished();
}

void VersatileGachaFlickDetector::OnBeginDrag(const PointerEvent&) { pressedTime = Time::Now(); }

void VersatileGachaFlickDetector::OnDrag(const PointerEvent& event) {
  if (Time::Now() - pressedTime >= timeout) OnFlickTimedOutEvent(event.delta);
}

void VersatileGachaFlickDetector::OnEndDrag(const PointerEvent& event) {
  // With the default limits, 0.2 is a flick and 0.4 a failed one. At 0.5 or more nothing is raised
  // here; OnDrag reports the timeout, once for each drag event past it.
  const float elapsed = Time::Now() - pressedTime;
  if (elapsed < timeout)
    (elapsed <= threshold ? OnFlickEvent : OnFlickFailedEvent)(event.position - event.pressPosition);
}

}  // namespace Lumo
