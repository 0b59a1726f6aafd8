/*
 * Plays a unit's exit from the signal that it leaves to the point where its figure is put back.
 * StartAction hands Run to a shared coroutine host; Run waits for the kind's own Disappear,
 * switches the object off, and ends in disappearEnd, which calls Restore. Cancel stops the routine
 * and goes straight to disappearEnd, so the object is not switched off. The flag isDuringAction
 * guards both ways in, and IsDuringDisappearAction reads it for a whole side.
 */
#include "battle/presentation/disappear_actions.h"

#include "base/seq.h"
#include "battle/data/game_speed_container.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "battle/unit/unit_signals.h"
#include "battle/voice/unit_voice_player.h"
#include "core/debug.h"
#include "core/telmo_coroutine.h"
#include "engine/animation/tween.h"
#include "kits/skeleton/skeleton_animation.h"

namespace Lumo {
namespace {

// A figure without skeleton data has no material of its own to fade or dissolve; the action goes on without one.
bool HasMaterial(const GeneralUnitController& unit) { return unit.skeletonAnimation && unit.skeletonAnimation->Data(); }

// A unit's exit plays as it announces that it leaves the field, and stops when it is back before it has gone.
void Leave(GeneralUnitController& unit) {
  if (unit.disappearAction) unit.disappearAction->StartAction(&unit);
}

void StopLeaving(GeneralUnitController& unit) {
  if (unit.disappearAction) unit.disappearAction->Cancel();
}

// The value is of no use in itself: its initializer is what hooks both listeners up during static
// initialization, so no other code has to call anything here.
[[maybe_unused]] const bool kListening = [] {
  UnitSignals::OnLeaving.AddListener(&Leave);
  UnitSignals::OnBack.AddListener(&StopLeaving);
  return true;
}();

}  // namespace

bool IsDuringDisappearAction(const UnitManager& side) {
  // A lingering unit counts only while its voice plays; once it falls silent it may stay on the
  // field without holding anything up.
  return seq::Any(side.AllUnitsBelow(), [](const UnitRef& unit) {
    return (unit->disappearAction && unit->disappearAction->isDuringAction) ||
           (unit->IsLingering() && unit->voicePlayer->isPlaying);
  });
}

void DisappearAction::StartAction(const UnitRef& unit) {
  // A second signal during an exit is dropped, so actionUnit cannot change under a running
  // routine.
  if (isDuringAction) return;
  actionUnit = unit;
  // Set before the routine is started; set afterwards, it could overwrite the false that a routine
  // ending at once had left.
  isDuringAction = true;
  // On the shared host: a cut-in hides the whole side, and the battle waits for this to end.
  running = TelmoCoroutine::Process(Object(), Run());
}

Routine DisappearAction::Run() {
  co_await Disappear();
  // Comes before disappearEnd, or the restored figure would show again at the end of its exit.
  SetActive(false);
  disappearEnd();
}

void DisappearAction::Cancel() {
  // Restore works on actionUnit, which only StartAction sets, so a unit that has not begun to
  // leave must stop here.
  if (!isDuringAction) return;
  // The routine has to stop before the figure is restored, or its next step would change the
  // figure again.
  running.Stop();
  disappearEnd();
}

void DisappearAction::disappearEnd() {
  Restore();
  isDuringAction = false;
}

Routine DisappearAction::WaitForVoice() const {
  co_await While([this] { return actionUnit->voicePlayer->isPlaying; });
}

Routine FadeoutDisappearAction::Disappear() {
  if (!HasMaterial(*actionUnit)) Debug::LogError("マテリアルが無いっす");
  // Last words are spoken at full colour over the looped "Death" motion; the dead tint and the
  // fade wait until they end.
  if (actionUnit->voicePlayer->isPlaying) {
    actionUnit->SetTint(Color::White());
    actionUnit->PlayLooped("Death");
    co_await WaitForVoice();
    actionUnit->PlayLooped("DamageLoop");
  }
  actionUnit->SetTint(deadColor);
  const Ref<SkeletonAnimation> figure = actionUnit->skeletonAnimation;
  // The tween is keyed to this action, which lets Restore end it with Kill(this). It starts from
  // the figure's present alpha, not from a fixed 1.
  const Tween fade = Tweens::To(this, figure->color.a, 0, BattleSeconds(DisappearDuration),
                                Method(figure, &SkeletonAnimation::SetAlpha));
  fade.SetEase(Ease::Linear).SetDelay(0.4f);
  co_await While([&] { return fade.IsPlaying(); });
}

void FadeoutDisappearAction::Restore() {
  // Killed first, because after a Cancel a live fade would pull the alpha down again from 1.
  Tweens::Kill(this);
  actionUnit->skeletonAnimation->SetAlpha(1);
}

// It steps by frames, not by seconds.
Routine DissolveDisappearAction::Disappear() {
  if (!HasMaterial(*actionUnit)) Debug::LogError("disappearMaterial is null");
  actionUnit->SetTint(Color::Gray());
  co_await Seconds(0.4f);
  bool hasRaisedDust = false;
  // left runs from 1 down to 0 and dissolve is its complement. If each step took 0.025, the figure
  // would be gone after about 40 frames; a larger passage takes fewer. A step may overshoot below
  // 0, which Clamp01 keeps from pushing dissolve past 1.
  for (float left = 1; left > 0;) {
    left -= GameSpeedContainer::Instance()->FinalPassage(parameter.DisappearSpeed * 0.025f);
    actionUnit->skeletonAnimation->OwnMaterial().dissolve = Clamp01(1 - left);
    // At the default 0.4 the dust rises on the first step that has dissolve above 0.6. The
    // exchange is reached only below that mark and returns the old value, so the dust rises once.
    if (left < parameter.DeadEffectAppearPt && !std::exchange(hasRaisedDust, true)) RaiseDust();
    if (left > 0) co_await NextFrame();
  }
}

void DissolveDisappearAction::RaiseDust() {
  OnStartDustEffect();
  EffectSignals::OnDust.Dispatch(parameter.DeadEffect, actionUnit->PopupPointTarget->WorldPosition(),
                                 actionUnit->SpinecharaSortingOrder() + 1);
}

void DissolveDisappearAction::Restore() {
  actionUnit->skeletonAnimation->OwnMaterial().dissolve = 0;
  actionUnit->PlayLooped("Waiting");
}

void SpecialDisappearAction::OnStartDustEffect() {
  // The followers vanish at the moment the boss's dust rises, without exits of their own. Empty
  // references are skipped.
  for (const UnitRef& follower : followerUnitList) {
    if (follower) follower->SetActive(false);
  }
}

// These seconds ignore the battle speed.
Routine HumanoidDisappearAction::Disappear() {
  actionUnit->PlayLooped("Death");
  actionUnit->SetTint(Color::White());
  if (actionUnit->voicePlayer->isPlaying) {
    co_await WaitForVoice();
  } else {
    co_await Seconds(1.2f);
  }
  actionUnit->PlayLooped("MoveRecession");
  co_await Seconds(0.15f);
  // Players run to the left and others to the right: a player at x -300 heads for -1500. The move
  // itself is not awaited; the 0.6 s wait below outlasts its 0.5 s.
  Tweens::Move(Object(), actionUnit->Position() + Vec3{actionUnit->IsPlayer() ? -BackDistance : BackDistance, 200, 0},
               0.5f);
  co_await Seconds(0.6f);
}

void HumanoidDisappearAction::Restore() {
  // Without this, a cancelled run would carry the object away again after it was put back.
  Tweens::Kill(Object());
  Object()->SetLocalPosition({});
}

Routine MotionDisappearAction::Disappear() {
  actionUnit->SetTint(Color::White());
  co_await Seconds(waitSecondsBeforeMotion);
  if (actionUnit->HasMotion(disappearMotionName)) {
    const auto motion = actionUnit->PlayOnce(disappearMotionName, nullptr);
    // The first condition ends the wait when another motion replaces this one, whose trackTime
    // might then never reach its duration.
    co_await While(
        [&] { return actionUnit->skeletonAnimation->Current() == motion && motion->trackTime < motion->duration; });
  }
  co_await RealSeconds(waitSecondsAfterMotion);
}

}  // namespace Lumo
