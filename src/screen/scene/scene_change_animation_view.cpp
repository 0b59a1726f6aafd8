/*
 * Moves, fades and scales a screen's parts in when it opens and out when it closes, all through
 * one list of tweens. InitAnim collects them and winds them to their start; PlayAll runs them
 * forward for Open and backward for PlayOutAnim. Opening ends when the tweens have stopped and
 * raises onFinishedOpen, whereas closing waits a fixed time and then runs the caller's action.
 */
#include "screen/scene/scene_change_animation_view.h"

#include "base/seq.h"
#include "engine/render/graphic.h"
#include "engine/routine/wait_marks.h"
#include "engine/scene/host.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/filter_manager.h"
#include "screen/scene/scene_name.h"
#include "screen/view_entity.h"

namespace Lumo {
namespace {

constexpr float kLongestWaitForCommonScene = 20;

void Prepare(Tweener& tween, float delay, float duration, Ease curve) {
  tween.Configure(duration, {.curve = curve, .delay = delay, .manual = true});
  tween.ResetToBeginning();
}

}  // namespace

// The nearest view above a part must be this one, so parts under a nested view are left to that
// view and no tween is driven by two.
std::vector<Ref<SceneChangePart>> SceneChangeAnimationView::OwnParts() const {
  return seq::Where(Object()->GetComponentsInChildren<SceneChangePart>(true), [this](const Ref<SceneChangePart>& part) {
    return part->Object()->GetComponentInParent<SceneChangeAnimationView>() == this;
  });
}

std::vector<Ref<SceneObject>> SceneChangeAnimationView::PartsOf(const std::vector<Ref<SceneChangePart>>& parts,
                                                                SceneChangePart::Kind kind) {
  std::vector<Ref<SceneObject>> objects;
  for (const Ref<SceneChangePart>& part : parts) {
    if (part->kind == kind) objects.push_back(part->Object());
  }
  return objects;
}

// The tree is searched once for the three kinds of part: a whole screen is a large tree.
void SceneChangeAnimationView::InitAnim() {
  // Starting from an empty list lets InitAnim run again without listing a tween twice.
  tweens.clear();
  const std::vector<Ref<SceneChangePart>> parts = OwnParts();
  PrepareMoves(PartsOf(parts, SceneChangePart::Kind::Right));
  PrepareMoves(PartsOf(parts, SceneChangePart::Kind::Left));
  PrepareScales(PartsOf(parts, SceneChangePart::Kind::Scale));
}

void SceneChangeAnimationView::PrepareMoves(const std::vector<Ref<SceneObject>>& parts) {
  // Each call counts from 0, so the right and left sides start together; three parts on one side
  // wait 0, 1 and 2 times fAnimMoveDelay.
  float delay = 0;
  for (const Ref<SceneObject>& part : parts) {
    // A Left or Right part must already carry its TweenPosition; only the group and the fade are
    // added when absent.
    const Ref<TweenPosition> move = part->GetComponent<TweenPosition>();
    part->GetOrAddComponent<UiGroup>();
    const Ref<TweenAlpha> fade = part->GetOrAddComponent<TweenAlpha>();
    fade->to = 1;
    Prepare(*move, delay, ViewEntity::fAnimMoveDuration, ViewEntity::animCurveMove);
    Prepare(*fade, delay, ViewEntity::fAnimAlphaDuration, Ease::Linear);
    tweens.insert(tweens.end(), {move, fade});
    delay += ViewEntity::fAnimMoveDelay;
  }
}

void SceneChangeAnimationView::PrepareScales(const std::vector<Ref<SceneObject>>& parts) {
  for (const Ref<SceneObject>& part : parts) {
    tweens.push_back(part->GetComponent<TweenScale>());
    Prepare(*tweens.back(), 0, ViewEntity::fAnimScaleDuration, ViewEntity::animCurveScale);
  }
}

void SceneChangeAnimationView::PlayAll(bool forward) {
  // A view without parts keeps an empty list, so it searches its tree again at each play.
  if (tweens.empty()) InitAnim();
  for (const Ref<Tweener>& tween : tweens) {
    if (!tween) continue;
    // A part that is hidden now must already be in place when it is shown.
    if (!tween->Object()->IsActiveInHierarchy()) tween->SetTweenFactor(forward ? 1 : 0);
    tween->Play(forward);
  }
}

void SceneChangeAnimationView::ResetAllToBeginning() {
  for (const Ref<Tweener>& tween : tweens) {
    if (tween) tween->ResetToBeginning();
  }
}

void SceneChangeAnimationView::PlayInAnim() { StartRoutine(Open()); }

Routine SceneChangeAnimationView::Open() {
  while (!Scenes::IsLoaded(SceneName::Common)) {
    fLoopCounter += Time::Delta();
    // Giving up leaves the parts at their start, and onFinishedOpen is not raised.
    if (fLoopCounter >= kLongestWaitForCommonScene) co_return;
    co_await NextFrame();
  }
  co_await Seconds(ViewEntity::fAnimFirstDelay);
  PlayAll(true);
  // A tween on a hidden part is not active and cannot hold this up; an empty list ends the wait at
  // once.
  co_await While([this] {
    return seq::Any(tweens, [](const Ref<Tweener>& tween) { return tween && tween->IsActiveAndEnabled(); });
  });
  onFinishedOpen();
}

void SceneChangeAnimationView::PlayOutAnim(Callback<> action) {
  FilterManager::Instance()->CanvasFilterView(true);
  TutorialViewManager::Instance()->SetActive(false);
  PlayAll(false);
  // The header has its own scene, which is loaded only once a screen shows it.
  if (HeaderFooterController::HasInstance()) HeaderFooterController::Instance()->HeaderAnimHide();
  StartRoutine(FinishClosing(std::move(action)));
}

Routine SceneChangeAnimationView::FinishClosing(Callback<> action) {
  co_await WaitMarks::Pause("a screen's closing", ViewEntity::fAnimMoveDuration);
  // The filter comes off before the action, which may start a scene change that puts up its own;
  // lifting it afterwards could undo that block.
  FilterManager::Instance()->CanvasFilterView(false);
  action();
}

}  // namespace Lumo
