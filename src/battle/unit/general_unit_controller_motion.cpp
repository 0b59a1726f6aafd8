// A unit's figure: its motions with their events, its shadow, and the effects that are attached to it.
#include "base/random.h"
#include "base/seq.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_attachments.h"
#include "core/debug.h"
#include "engine/animation/tween.h"
#include "kits/skeleton/skeleton_animation.h"
#include "kits/skeleton/skeleton_ghost.h"

namespace Lumo {
// Records the figure's resting place before calling Idle, since Idle moves the figure back to
// basePos. In the other order the figure would jump to whatever basePos held beforehand.
void GeneralUnitController::init() {
  basePos = skeletonAnimation->Object()->LocalPosition();
  Idle();
  isReady = true;
}

void GeneralUnitController::OnFrame() {
  // Copied again on each frame, so a change of gameSpeed reaches a motion that is already playing.
  if (skeletonAnimation) skeletonAnimation->timeScale = gameSpeed;
}

bool GeneralUnitController::HasMotion(const std::string& name) const { return skeletonAnimation->HasAnimation(name); }

std::string GeneralUnitController::CurrentMotion() const { return skeletonAnimation->AnimationName(); }

// Gives null and leaves the current motion running when the figure lacks this one. Idle relies on
// that result to choose its next step.
Shared<TrackEntry> GeneralUnitController::PlayLooped(const std::string& name) {
  return HasMotion(name) ? skeletonAnimation->SetAnimation(name, true) : nullptr;
}

// Unlike PlayLooped, this does not ask HasMotion, and it uses the entry at once, so the name must
// be a motion that the skeleton has. Enchant checks its motion before coming here.
Shared<TrackEntry> GeneralUnitController::PlayOnce(const std::string& name, Callback<> onComplete) {
  const auto entry = skeletonAnimation->SetAnimation(name, false);
  entry->onComplete.Add(std::move(onComplete));
  return entry;
}

void GeneralUnitController::Idle() {
  // ShakeFigure moves this same object, so any offset is dropped before the figure rests.
  skeletonAnimation->Object()->SetLocalPosition(basePos);
  // A fallen unit that is no zombie stays in its death loop. If the skeleton has no such motion,
  // PlayLooped gives null and the unit goes on to the waiting motions below.
  if (!isAlive && !isZombie && PlayLooped("Death")) return;
  if (irregularIdleMotionNames.empty()) {
    PlayLooped("Waiting");
  } else {
    irregularIdle();
  }
}

void GeneralUnitController::basicIdle() { PlayOnce("Waiting", Method(this, &GeneralUnitController::irregularIdle)); }

// Alternates with basicIdle through the completion callbacks: one round of Waiting, one random
// irregular motion, Waiting again, and so on. Coming from another motion, such as an attack, it
// plays Waiting first. While an ally skill plays, Waiting just repeats, and the choice is tried
// again after each round.
void GeneralUnitController::irregularIdle() {
  if (isAllySkillPlaying() || irregularIdleMotionNames.empty() || CurrentMotion() != "Waiting") return basicIdle();
  const int index = Random::Host().Range(0, seq::Size(irregularIdleMotionNames));
  PlayOnce(irregularIdleMotionNames.at(index), Method(this, &GeneralUnitController::basicIdle));
}

// Restarts the idle only from Abnormality or an irregular idle motion, so an attack, a move or a
// plain Waiting is not cut short.
void GeneralUnitController::UpdateIdleMotion() {
  const std::string motion = CurrentMotion();
  if (motion == "Abnormality" || seq::Contains(irregularIdleMotionNames, motion)) Idle();
}

// An alternative motion for the effect types goes before the usual one. If the figure lacks the
// chosen motion, it goes idle at once, and no effects appear because they hang on that motion's
// events.
void GeneralUnitController::Enchant(const std::vector<std::string>& effectTypes, const UnitList& targetUnits) {
  const auto alternative = GetComponent<AlternativeEnchantMotionAttachment>();
  std::string motion = alternative ? alternative->GetAlternativeMotionName(effectTypes) : "";
  if (motion.empty()) motion = "Enchant";
  if (!HasMotion(motion)) return Idle();
  // The target list is captured by copy, because the events arrive after this call has returned.
  PlayOnce(motion, Method(this, &GeneralUnitController::Idle))
      ->onEvent.Add(Guard([this, targetUnits](const SkeletonEvent& event) { OnEnchantEvent(event, targetUnits); }));
}

void GeneralUnitController::OnEnchantEvent(const SkeletonEvent& event, const UnitList& targetUnits) {
  // A negative value turns into a huge unsigned one, so the size checks below reject it along with
  // indexes past the end: -1 fails just as 3 does in a list of three.
  const auto index = static_cast<size_t>(event.intValue);
  if (event.name == "AtkEffect" && index < motionEffectSpecifications.size()) {
    const MotionEffectSpecification& own = motionEffectSpecifications[index];
    PlaceFacingEffect(own.effect, own.targetTransform->WorldPosition());
  } else if (event.name == "HitEffect" && index < hitEffectSpecifications.size()) {
    const HitEffectSpecification& hit = hitEffectSpecifications[index];
    // One effect is placed for each target that still exists, at that target's own anchor of the
    // given name.
    for (const UnitRef& target : targetUnits) {
      if (target) PlaceFacingEffect(hit.effect, target->GetHitEffectTarget(hit.targetName)->WorldPosition());
    }
  }
}

void GeneralUnitController::PlaceFacingEffect(const ui::Node& effect, Vec3 position) {
  EffectSignals::OnEnchantEffect.Dispatch(effect, position, !IsPlayer());
}

void GeneralUnitController::MultiTargetSkillAttack(const MultiTargetActions& actions, const std::string& motionName,
                                                   const ui::Node& chargeEffectBase) {
  const auto entry = PlayOnce(HasMotion(motionName) ? motionName : "Attack1", actions.endAction);
  entry->onEvent.Add(Guard([this, actions](const SkeletonEvent& event) {
    if (event.name == "AtkEffect") actions.effectPlayAction(event.stringValue, event.intValue);
    if (event.name == "AtkMuzzleflash") actions.muzzleflashPlayAction();
    if (event.name == "HitEffectOnly") actions.hitOnlyAction();
    if (event.name != "DamageSend") return;
    // The miss flag is read only after the damage action has run, so a value that the action sets
    // already counts for this hit. A miss skips the shakes and the flash.
    actions.damageAction();
    if (isMissedOnLatestSpecialAttack) return;
    // A shake, then a critical hit's shake and flash.
    EffectSignals::OnShake.Dispatch(0.5f);
    EffectSignals::OnShake.Dispatch(0.4f);
    (IsPlayer() ? EffectSignals::OnFlashWhite : EffectSignals::OnFlashRed).Dispatch();
  }));
  // A second handler on the same entry. The two test for different event names, so no event is
  // handled twice. Without a target set for this unit, the charge goes to one found below its
  // object.
  SetGeneralAttackEvent(
      *entry, chargeEffectBase,
      MultiAttackSkillEffectTarget ? MultiAttackSkillEffectTarget : Object()->Find("Targets/AttackAllEffectTarget"));
}

void GeneralUnitController::SetGeneralAttackEvent(TrackEntry& entry, const ui::Node& chargeEffectBase,
                                                  const Ref<SceneObject>& chargeEffectTarget) {
  entry.onEvent.Add(Guard([this, chargeEffectBase, chargeEffectTarget](const SkeletonEvent& event) {
    if (event.name == "ChargeStart" && chargeEffectBase && chargeEffectTarget) {
      EffectSignals::OnChargeStarted.Dispatch(*this, chargeEffectBase, chargeEffectTarget);
    } else if (event.name == "ChargeEnd" && chargeEffect) {
      chargeEffect->Destroy();
    } else if (event.name == "Gabure") {
      // An event without a strength of its own carries 0 and gets 0.5; a value such as 0.2 is used
      // as it is.
      EffectSignals::OnShake.Dispatch(event.floatValue == 0 ? 0.5f : event.floatValue);
    } else if (event.name == "FlashWhite") {
      EffectSignals::OnFlashWhite.Dispatch();
    } else if (event.name == "FlashRed") {
      EffectSignals::OnFlashRed.Dispatch();
    }
  }));
}

// With isMotionOnly the running loop plays on the spot and goes on until another motion replaces
// it. Otherwise the arrival ends it, and the popup point is set anew for the new place, which
// MoveBack does not do.
void GeneralUnitController::MoveFront(Vec3 targetPosition, float moveTime, bool isMotionOnly) {
  PlayLooped("MoveAdvance");
  if (isMotionOnly) return;
  Tweens::Move(Object(), targetPosition, moveTime).OnComplete(Guard([this] {
    Idle();
    SetPopupPoint(nullptr);
  }));
}

void GeneralUnitController::MoveBack(Vec3 targetPosition, float moveTime, bool isMotionOnly) {
  PlayLooped("MoveRecession");
  if (!isMotionOnly)
    Tweens::Move(Object(), targetPosition, moveTime).OnComplete(Method(this, &GeneralUnitController::Idle));
}

void GeneralUnitController::PlayDashMotion() { PlayLooped(HasMotion("Next") ? "Next" : "MoveAdvance"); }

void GeneralUnitController::ShakeFigure(float seconds) {
  Tweens::Shake(skeletonAnimation->Object(), seconds, {30, 30}, 50);
}

// The alpha is left to the entrances and exits that fade it.
void GeneralUnitController::SetTint(Color color) {
  skeletonAnimation->color = color.WithAlpha(skeletonAnimation->color.a);
}

void GeneralUnitController::SetShadow(bool doDisplay) {
  // Remembered even when the unit has no shadow object, since ShadowDispCtr consults it later.
  isGroundStage = doDisplay;
  if (unitShadow) unitShadow->SetActive(doDisplay);
}

// A passing show or hide that works only where SetShadow has turned shadows on, so showing the
// unit again cannot bring back a shadow on a stage without them.
void GeneralUnitController::ShadowDispCtr(bool isDisp) {
  if (unitShadow && isGroundStage) unitShadow->SetActive(isDisp);
}

int GeneralUnitController::SpinecharaSortingOrder() const { return skeletonAnimation->Object()->SortingOrder(); }

void GeneralUnitController::SetSortingOrder(int setOrder) {
  if (skeletonAnimation) skeletonAnimation->Object()->sortingOrder = setOrder;
}

void GeneralUnitController::SkeletonGhostCtr(bool isGhostDisp) {
  if (const auto ghost = skeletonAnimation->GetComponent<SkeletonGhost>()) ghost->ghostingEnabled = isGhostDisp;
}

Ref<SceneObject> GeneralUnitController::GetHitEffectTarget(const std::string& objectName) {
  if (objectName.empty()) return HitEffectTarget;
  // A reference into the cache, so the assignment below stores what is found. A failed search
  // leaves the entry empty, and the next call searches and logs again.
  Ref<SceneObject>& anchor = hitEffectTargetCaches[objectName];
  if (!anchor) anchor = Object()->Find("Targets/" + objectName);
  if (anchor) return anchor;
  // A wrong name is logged but still gives the default anchor, as an empty name does without the
  // log.
  Debug::LogError("ヒットエフェクト位置指定が正しくありません\n" + unitData->prefabName + "のTargets以下に" +
                  objectName + "は存在しません");
  return HitEffectTarget;
}

}  // namespace Lumo
