/*
 * Runs the entrances of units as coroutines. StartAction marks the unit as entering, announces it,
 * hides its shadow and starts Run, which awaits the Appear of the particular kind and then lets
 * StopAction clear the mark and bring the shadow back. Code that waits for entrances looks only at
 * isDuringAction, so an Appear that never finishes keeps AppearTogether waiting.
 */
#include "battle/action/appear_actions.h"

#include "base/seq.h"
#include "battle/data/game_speed_container.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "battle/unit/unit_signals.h"
#include "core/debug.h"
#include "core/telmo_coroutine.h"
#include "engine/animation/tween.h"
#include "kits/skeleton/skeleton_animation.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {
namespace {

// A summoned unit's entrance plays as the unit announces it.
void EnterSummoned(GeneralUnitController& unit, float waitSeconds) {
  if (unit.appearAction) unit.appearAction->StartAction(&unit, waitSeconds);
}

// The initialiser runs for its side effect, subscribing the listener without a call from
// elsewhere; the constant itself is not read.
[[maybe_unused]] const bool kListening = [] {
  UnitSignals::OnSummoned.AddListener(&EnterSummoned);
  return true;
}();

}  // namespace

bool IsDuringAppearAction(const UnitManager& side) {
  return seq::Any(side.AllUnitsBelow(),
                  [](const UnitRef& unit) { return unit->appearAction && unit->appearAction->isDuringAction; });
}

void AppearAction::StartAction(const UnitRef& unit, float waitTime) {
  actionUnit = unit;
  appearWaitTime = waitTime;
  // Set before the dispatch, so listeners of OnEntering already see the entrance in progress.
  isDuringAction = true;
  OnEntering.Dispatch(*unit);
  unit->ShadowDispCtr(false);
  // On the shared host, since the unit may be inactive on the way.
  TelmoCoroutine::Process(Object(), Run());
}

Routine AppearAction::Run() {
  co_await Appear();
  StopAction();
}

void AppearAction::StopAction() {
  isDuringAction = false;
  actionUnit->ShadowDispCtr(true);
  // A unit can die on its way in. Its entrance still ends, but without OnEntered, so a listener
  // cannot count on one for every OnEntering.
  if (actionUnit->isAlive) OnEntered.Dispatch(*actionUnit);
}

void FadeinAppearAction::OnCreate() {
  // The figure's own alpha is the fade's target, so it must be read before the figure is made
  // invisible.
  baseAlpha = Object()->GetComponentInChildren<SkeletonAnimation>(true)->color.a;
  SetAlpha(0);
}

void FadeinAppearAction::SetAlpha(float alpha) {
  Object()->GetComponentInChildren<SkeletonAnimation>(true)->SetAlpha(alpha);
}

Routine FadeinAppearAction::Appear() {
  // A figure without skeleton data has no material of its own to fade in; it appears all the same.
  if (!actionUnit->skeletonAnimation || !actionUnit->skeletonAnimation->Data()) Debug::LogError("マテリアルが無いっす");
  SetAlpha(0);
  // The stagger is stretched and has a floor: a wait of 0 gives 0.4 seconds, and 0.2 gives 0.7.
  co_await Seconds(appearWaitTime * 1.5f + 0.4f);
  const Tween fade =
      Tweens::To(this, 0, baseAlpha, BattleSeconds(AappearDuration), Method(this, &FadeinAppearAction::SetAlpha))
          .SetEase(Ease::Linear);
  co_await While([&] { return fade.IsPlaying(); });
}

Routine HumanoidAppearAction::Appear() {
  const Ref<SceneObject> figure = actionUnit->skeletonAnimation->Object();
  // Only the figure is moved, not the unit. Its place is noted before the offset, as the dash must
  // end there.
  const Vec3 place = figure->LocalPosition();
  figure->SetLocalPosition(Object()->LocalPosition() +
                           Vec3{actionUnit->IsAllyController() ? -DashDistance : DashDistance, 0, 0});
  co_await Seconds(appearWaitTime + BattleSeconds(0.5f));

  actionUnit->PlayDashMotion();
  const Tween dash = Tweens::LocalMove(figure, place, BattleSeconds(0.5f));
  MdwSoundMng::Instance()->PlaySe("battle_common", "se_battle_landing");
  co_await Seconds(BattleSeconds(0.45f));

  // The dash is cut at 0.45 of its 0.5 seconds. The tween is stopped first, so that it cannot move
  // the figure again once it is set exactly on its place.
  dash.Kill();
  figure->SetLocalPosition(place);
  actionUnit->PlayLooped(actionUnit->isAlive ? "Waiting" : "Death");
}

Routine MotionAppearAction::Appear() {
  SetActive(false);
  co_await RealSeconds(appearWaitTime);
  co_await Seconds(waitSecondsBeforeMotion);
  SetActive(true);
  if (actionUnit->HasMotion(appearMotionName)) {
    const auto motion = actionUnit->PlayOnce(appearMotionName, Method(actionUnit, &GeneralUnitController::Idle));
    actionUnit->skeletonAnimation->Advance(0);  // never drawn before its first pose
    // Waits for another entry to become current, so a motion that interrupts this one ends the
    // wait too.
    co_await While([&] { return actionUnit->skeletonAnimation->Current() == motion; });
    actionUnit->ShadowDispCtr(true);
  }
  co_await RealSeconds(waitSecondsAfterMotion);
}

// `units` is taken by value, so the coroutine keeps its own list while suspended.
Routine AppearTogether(UnitList units, bool staggerAllies) {
  int allies = 0;
  int enemies = 0;
  for (const UnitRef& unit : units) {
    if (!unit->appearAction) {
      unit->Idle();
      continue;
    }
    // Enemies wait 0.1, 0.2, 0.3 seconds and so on; allies wait 0 unless staggered, and then count
    // separately. Units without an entrance were skipped above and leave no gap.
    const int place = !unit->IsPlayer() ? ++enemies : staggerAllies ? ++allies : 0;
    unit->appearAction->StartAction(unit, 0.1f * static_cast<float>(place));
  }
  co_await While([&] {
    // The reference is tested on each check because the wait spans many frames; an empty one
    // counts as arrived.
    return seq::Any(
        units, [](const UnitRef& unit) { return unit && unit->appearAction && unit->appearAction->isDuringAction; });
  });
  co_await Seconds(0.2f);
}

}  // namespace Lumo
