/*
 * Builds a separate menu figure from a battle unit's skeleton data and shadow, and keeps it
 * moving. The bridge gathers the parts from the unit, and the controller assembles them into a new
 * object. From then on each motion plays once, and its completion starts the next, so the idle is
 * a chain of single plays and not a loop. lastPlayedMotionName carries the state from one link to
 * the next.
 */
#include "battle/avatar/ingame_bridge_logic.h"

#include "base/random.h"
#include "battle/unit/unit_attachments.h"
#include "kits/skeleton/skeleton_animation.h"
#include "screen/coroutine_manager.h"

namespace Lumo {
namespace {

Ref<SkeletonAnimation> FigureOf(const Ref<SceneObject>& unit) {
  return unit ? unit->GetComponentInChildren<SkeletonAnimation>(true) : nullptr;
}

// Takes its arguments by value, because the routine runs on after the caller has returned. A delay
// of 0 or less still waits one frame. The callback gets null if the unit has no figure by then.
Routine BuildLater(Ref<SceneObject> unit, Callback<void(const Ref<SceneObject>&)> onBuilt, int delayFrames) {
  for (int frame = 0; frame < std::max(delayFrames, 1); ++frame) co_await NextFrame();
  if (onBuilt) onBuilt(IngameBridgeLogic::BuildOutgameBattleAvatar(unit));
}

}  // namespace

Ref<SceneObject> OutgameBattleAvatarController::Build(const std::string& name, const Ref<SkeletonAnimation>& skeleton,
                                                      const Ref<UiImage>& shadow, std::string appealMotion) {
  // Without skeleton data there would be nothing to initialise the graphic with. A missing shadow,
  // in contrast, is simply left out.
  if (name.empty() || !skeleton || !skeleton->Data()) return nullptr;
  ui::Node avatar = ui::Stack().Named(name).Position({});
  if (shadow) {
    const Vec2 size = shadow->Object()->Size();
    avatar.Add(ui::Image(shadow->GetSprite())
                   .Named("AvatarShadow")
                   .Fitted(Fit::Stretch)
                   .Tint(shadow->color)
                   .Size(size.x, size.y)
                   .Position(shadow->Object()->LocalPosition()));
  }
  // Figure and shadow keep the local positions they had in battle, so they stay in the same
  // relation to each other under the new root.
  avatar.Add(ui::Stack()
                 .Named("SpineSkeleton")
                 .Position(skeleton->Object()->LocalPosition())
                 .With<SkeletonGraphic>([data = skeleton->Data()](SkeletonGraphic& figure) { figure.Initialize(data); })
                 .With<OutgameBattleAvatarController>([appealMotion](OutgameBattleAvatarController& controller) {
                   controller.alternativeAppealMotionName = appealMotion;
                 }));
  return Instantiate(avatar);
}

// A motion that was asked for before the first frame is kept, and the idle follows when it
// completes.
void OutgameBattleAvatarController::OnFirstFrame() {
  if (lastPlayedMotionName.empty()) Play(defaultMotionName, false);
}

void OutgameBattleAvatarController::Play(const std::string& motionName, bool isExclusive) {
  const auto figure = GetComponent<SkeletonGraphic>();
  // Leaving here changes nothing, so the running motion still completes and carries on the chain.
  // A second tap during the appeal is dropped by the exclusive test; once the idle has followed, a
  // tap works again.
  if (!figure->HasAnimation(motionName) || (isExclusive && motionName == lastPlayedMotionName)) return;
  figure->SetAnimation(motionName, false)
      ->onComplete.Add(Method(this, &OutgameBattleAvatarController::OnMotionComplete));
  lastPlayedMotionName = motionName;
}

// A figure without the interrupt motion goes on idling, rather than freezing.
void OutgameBattleAvatarController::OnMotionComplete() {
  // The interrupt motion can only follow the default one, so it does not come twice in a row, nor
  // directly after an appeal. With a rate of 5 the draw gives 0 to 4, and only 0 interrupts.
  const bool isInterrupted = lastPlayedMotionName == defaultMotionName &&
                             GetComponent<SkeletonGraphic>()->HasAnimation(interruptMotionName) &&
                             Random::Host().Range(0, interruptMotionRate) == 0;
  Play(isInterrupted ? interruptMotionName : defaultMotionName, false);
}

Ref<SceneObject> IngameBridgeLogic::BuildOutgameBattleAvatar(const Ref<SceneObject>& unit) {
  if (!FigureOf(unit)) return nullptr;
  const auto shadow = unit->FindDescendant("shadow");
  const auto appeal = unit->GetComponent<AlternativeAppealMotionAttachment>();
  // The empty motion name makes Appeal fall back on appealMotionName.
  return OutgameBattleAvatarController::Build(
      unit->name, FigureOf(unit), shadow ? shadow->GetComponent<UiImage>() : nullptr, appeal ? appeal->motionName : "");
}

void IngameBridgeLogic::BuildOutgameBattleAvatarDelayed(const Ref<SceneObject>& unit,
                                                        Callback<void(const Ref<SceneObject>&)> onBuilt,
                                                        int delayFrames) {
  const Callback<> onLeaveScene = [] {};  // having one is what ties the routine to the scene
  CoroutineManager::Instance()->InvokeSceneScopedCoroutine(BuildLater(unit, std::move(onBuilt), delayFrames), nullptr,
                                                           nullptr, onLeaveScene);
}

// The battle figure has no controller to chain its motions, so the completion of the single play
// starts a looping idle here.
void AvatarUtility::TouchUnitAction(const Ref<SceneObject>& unit, Animation_Type type) {
  const auto figure = FigureOf(unit);
  if (!figure) return;
  figure->SetAnimation(type == Animation_Type::Victory ? "Victory" : "Waiting", false)
      ->onComplete.Add(figure->Guard([figure] { figure->SetAnimation("Waiting", true); }));
}

}  // namespace Lumo
