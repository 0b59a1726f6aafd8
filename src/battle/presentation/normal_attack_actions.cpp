/*
 * Stages three kinds of attack through the same two hooks: Perform sets up the camera, the drawing
 * order and the motion, and OnMotionEvent turns the motion's named events into hits, effects or
 * shots. An event's integer picks the entry from the template's lists. What is changed for the
 * attack, such as the condition effects, the camera and the sorting order, is put back before
 * EndAction. The running attack ends when the unit is home again; the other two end through
 * attackEndCheck, which first waits for the attack motion to be over.
 */
#include "battle/presentation/normal_attack_actions.h"

#include "base/random.h"
#include "battle/core/battle_manager.h"
#include "battle/data/game_speed_container.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_effect_manager.h"
#include "battle/presentation/effect_components.h"
#include "battle/presentation/unit_condition_effect_controller.h"
#include "battle/voice/unit_voice_player.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "kits/skeleton/skeleton_animation.h"

namespace Lumo {
namespace {

using Zoom = BattleCameraController::DirectAttackType;

// The time of the run in each direction, before BattleSeconds adjusts it.
constexpr float kRunSeconds = 0.2f;

// The event's entry of a template's list, or nothing when the list has none.
template <class T>
T Entry(const std::vector<T>& list, int index) {
  // The cast turns a negative index into a huge one, so it too gets the empty entry.
  return static_cast<size_t>(index) < list.size() ? list[index] : T{};
}

void MoveCameraBack() { BattleCameraController::Instance()->CameraMoveDefaultPos(0.2f); }

void PlayAttackVoice(const NormalAttackAction& action) {
  if (action.Current().doPlayVoice) action.Attacker().voicePlayer->PlayAttackVoice(action.IsCritical());
}

// Backs away from `baseDis` until the attacker is well inside the picture.
float cameraZoomPosCalc(Vec3 atkUnitPos, float baseDis, float cameraPosX, float limitPosZ) {
  const auto controller = BattleCameraController::Instance();
  if (controller->modeType != BattleManager::ModeType::Normal) limitPosZ = -750;
  const auto camera = controller->GetComponent<Camera>();
  const Vec3 restingPlace = camera->Object()->LocalPosition();
  for (int pass = 1; pass <= 100; ++pass) {
    camera->Object()->SetLocalPosition({cameraPosX, 0, baseDis});
    const float x = camera->WorldToViewport(atkUnitPos).x;
    if (x >= 0.1f && x <= 0.9f) break;
    baseDis -= 10;
    if (baseDis <= limitPosZ) break;
  }
  camera->Object()->SetLocalPosition(restingPlace);
  return baseDis;
}

// For the kinds that attack from where they stand.
void StartFromPlace(const NormalAttackAction& action) {
  GeneralUnitController& attacker = action.Attacker();
  if (action.MovesCamera()) {
    const float middle = (attacker.Position().x + action.Target().Position().x) / 2;
    const bool critical = action.IsCritical();
    // A critical hit starts closer and may back away as far as -1000 in the normal mode. Other
    // hits start at their limit, so there they back away by one step at most.
    const float depth = cameraZoomPosCalc(attacker.Position(), critical ? -550 : -650, middle, critical ? -1000 : -650);
    BattleCameraController::Instance()->CameraZoomTarget({middle, 0, 0}, depth, Zoom::None);
  }
  UnitConditionEffectController::ConditionEffectDispControl(attacker, false);
  PlayAttackVoice(action);
}

// The action is taken by value, so the reference lives in the routine across its waits.
Routine attackEndCheck(Ref<NormalAttackAction> action, float waitTime) {
  co_await Seconds(BattleSeconds(waitTime));
  // Normally that is "Waiting" again, but a skill can leave its own user stunned or dead.
  co_await While([action] { return action->Attacker().CurrentMotion().starts_with("Attack"); });
  UnitConditionEffectController::ConditionEffectDispControl(action->Attacker(), true);
  MoveCameraBack();
  // Comes last because it hands control back; the unit and the camera must be restored by then.
  action->EndAction();
}

}  // namespace

void DirectNormalAttackAction::Perform() {
  // Recorded before the run, as moveBack and Arrive return the unit to it.
  basePosition = Attacker().Position();
  if (MovesCamera()) {
    BattleCameraController::Instance()->CameraZoomTarget(Target().HitPosition(), IsCritical() ? -450 : -600,
                                                         IsCritical() ? Zoom::Critical : Zoom::Normal);
  }
  moveForward();
}

void DirectNormalAttackAction::moveForward() {
  GeneralUnitController& unit = Attacker();
  PlayAttackVoice(*this);
  unit.PlayLooped("MoveAdvance");
  UnitConditionEffectController::ConditionEffectDispControl(unit, false);
  // Kept for moveBack. During the strike the attacker is drawn in front of the target: with the
  // target at 14 it goes to 16.
  beforeSortingOrder = unit.SpinecharaSortingOrder();
  unit.SetSortingOrder(Target().SpinecharaSortingOrder() + 2);
  if (IsTargetLarge()) unit.ShadowDispCtr(false);
  if (unit.IsUnitShadow()) moveEffectCtr(true);

  const Vec3 spot = Target().DirectAttackTarget->WorldPosition();
  // Players stop to the left of the target and enemies to the right. With the spot at 300 and a
  // distance of 120, a player stops at 180 and an enemy at 420.
  const Vec3 destination = {unit.IsPlayer() ? spot.x - AttackDistance : spot.x + AttackDistance, spot.y, 0};
  // The strike begins only when the run has ended, and moveBack follows when the motion is done.
  Tweens::Move(unit.Object(), destination, BattleSeconds(kRunSeconds)).OnComplete(Guard([this] {
    PlayAttackMotion(Method(this, &DirectNormalAttackAction::moveBack));
  }));
}

void DirectNormalAttackAction::OnMotionEvent(const SkeletonEvent& event) {
  if (event.name == "DamageSend") {
    LandHit({});
    ShowCritical();
  } else if (event.name == "HitEffectOnly") {
    ShowHitOnly({});
  } else if (const auto place = Entry(AtkEffectPutTrg, event.intValue); place && event.name == "AtkEffect") {
    // The place and the effect share one index; an event without a place shows nothing. Enemies
    // face the other way, so their effect is turned around.
    const auto effect = BattleEffectManager::Instance()->EffectAppear(Entry(AtkEffect, event.intValue),
                                                                      place->WorldPosition(), 0, nullptr);
    if (effect && !Attacker().IsPlayer()) effect->SetLocalRotation({0, 180, 0});
  }
}

void DirectNormalAttackAction::moveBack() {
  GeneralUnitController& unit = Attacker();
  unit.PlayLooped("MoveRecession");
  unit.SetSortingOrder(beforeSortingOrder);
  UnitConditionEffectController::ConditionEffectDispControl(unit, true);
  Tweens::Move(unit.Object(), basePosition, BattleSeconds(kRunSeconds))
      .OnComplete(Method(this, &DirectNormalAttackAction::Arrive));
  MoveCameraBack();
}

void DirectNormalAttackAction::Arrive() {
  Attacker().Object()->SetWorldPosition(basePosition);
  Attacker().Idle();
  Attacker().ShadowDispCtr(true);
  // The dust is switched off one battle second later without holding up the end of the action.
  moveEffectDeleteCoroutine = StartRoutine(waitAction());
  EndAction();
}

Routine DirectNormalAttackAction::waitAction() {
  co_await Seconds(BattleSeconds(1));
  moveEffectCtr(false);
}

void DirectNormalAttackAction::moveEffectCtr(bool isDisp) {
  if (!moveEffect) return;
  const bool shows = isDisp && Attacker().isGroundStage;
  moveEffect->SetActive(false);  // so that it starts over
  moveEffect->SetActive(shows);
  if (!shows) return;
  // Cancels the timer of an earlier run, which would otherwise switch off the new dust. The hiding
  // path must not get here, since it is called from within that very timer's routine.
  moveEffectDeleteCoroutine.Stop();
  BattleEffectManager::EffectSpeedAdjust(moveEffect);
}

void WideNormalAttackAction::Perform() {
  StartFromPlace(*this);
  atkEffects.clear();
  const int targetOrder = Target().SpinecharaSortingOrder();
  const int ownOrder = Attacker().SpinecharaSortingOrder();
  // A large target drawn at or above the attacker's order would cover it, so it goes just behind
  // for the motion: with orders 20 and 12 the target moves to 11, and back to 20 afterwards.
  if (targetOrder >= ownOrder && IsTargetLarge()) Target().SetSortingOrder(ownOrder - 1);
  PlayAttackMotion(Guard([this, targetOrder] {
    Attacker().Idle();
    Target().SetSortingOrder(targetOrder);
    StartRoutine(attackEndCheck(this, 0.05f));
  }));
}

void WideNormalAttackAction::OnMotionEvent(const SkeletonEvent& event) {
  if (event.name == "AtkEffect") {
    effectCreate(Entry(EffAttacks, event.intValue), AttackEffectPosition());
  } else if (event.name == "AtkMuzzleflash") {
    effectCreate(EffMuzzleflash, EffectTransform->WorldPosition());
  } else if (event.name == "AtkEffectDelete") {
    // The exchange empties the list first, so a second event finds nothing to destroy. An effect
    // may already have ended by itself, hence the check.
    for (const auto& effect : std::exchange(atkEffects, {})) {
      if (effect) effect->Destroy();
    }
  } else if (event.name == "HitEffectOnly") {
    // Here a normal attack leaves out the hit effect and a skill shows it.
    ShowHitOnly({.isShowHitEffect = !IsNormalAttack(), .hitEffectObj = Entry(EffHits, event.intValue)});
  } else if (event.name == "DamageSend") {
    LandHit({.hitEffectObj = Entry(EffHits, event.intValue)});
    ShowCritical();
  }
}

void WideNormalAttackAction::effectCreate(const ui::Node& effect, Vec3 position) {
  const auto created = BattleEffectManager::Instance()->UnitEffectCreate(effect, Attacker());
  if (!created) return;
  created->SetWorldPosition(position);
  // Remembered so that "AtkEffectDelete" can remove it; this covers muzzle flashes as well.
  atkEffects.push_back(created);
}

Vec3 WideNormalAttackAction::AttackEffectPosition() const {
  if (atkEffectPosType == AtkEffectPosType::HitTarget) return Target().HitPosition();
  if (atkEffectPosType == AtkEffectPosType::HitTargetGround) return GetTargetGroundPosition();
  return EffectTransform->WorldPosition();
}

Vec3 WideNormalAttackAction::GetTargetGroundPosition() const {
  if (!IsTargetLarge()) return Target().Position();
  // Being large for the layout is not enough for the shadow: only the size Large with a shadow
  // object uses its position, and other large targets get a fixed point.
  const bool standsOnShadow = Target().Size() == static_cast<int>(EnemyUnitData::Size::Large) && Target().unitShadow;
  return standsOnShadow ? Target().unitShadow->WorldPosition() : Vec3{450, -250, 0};
}

void ShootNormalAttackAction::Perform() {
  StartFromPlace(*this);
  // The end of the motion only returns the unit to idle. The action itself ends from
  // OnShotArrived, as a shot can still be in the air by then.
  PlayAttackMotion(Method(Current().actionUnit, &GeneralUnitController::Idle));
}

void ShootNormalAttackAction::OnMotionEvent(const SkeletonEvent& event) {
  if (event.name == "DamageSend" || event.name == "HitEffectOnly") {
    // Both events fire a shot, but only that of "DamageSend" deals damage on arrival.
    shotStart(Muzzle(event.intValue), event.name == "DamageSend");
  } else if (event.name == "AtkMuzzleflash") {
    const auto flash = BattleEffectManager::Instance()->UnitEffectCreate(EffMuzzleflash, Attacker());
    if (!flash) return;
    flash->SetWorldPosition(Muzzle(event.intValue));
    flash->Destroy(1);
  }
}

Vec3 ShootNormalAttackAction::Muzzle(int index) const {
  const auto muzzle = Entry(ShootStartTarget, index);
  // An event without a muzzle of its own uses the first, so the list needs at least one entry;
  // at() throws on an empty list.
  return (muzzle ? muzzle : ShootStartTarget.at(0))->WorldPosition();
}

void ShootNormalAttackAction::shotStart(Vec3 start, bool dealsDamage) {
  // Created hidden so that the shot is not seen before it has its position and its aim.
  const auto shot = Instantiate(ui::Node(ShootPrefab).Hidden(), BattleEffectManager::Instance()->ParentObject);
  shot->SetWorldPosition(start);
  if (const auto aim = shot->GetComponent<BattleEffectAdjustRotateController>())
    aim->SetTarget(Target().ShootAttackTarget);

  const Vec3 aimedAt = Target().ShootAttackTarget->WorldPosition();
  const Vec3 destination = {aimedAt.x + Random::Host().Range(-40.f, 40.f),
                            aimedAt.y + Random::Host().Range(-40.f, 40.f), 0};
  // The time follows the flat distance to the target's position, not to the scattered destination.
  // 1875 units take 0.5 seconds at a coefficient of 1 and 0.25 at 2, before BattleSeconds.
  const float seconds = BattleSeconds((Target().Position() - start).XY().Length() / (3750 * BulletSpeedCoefficient));
  shot->SetActive(true);
  const Tween flight = ShootJumpPower != 0 ? Tweens::Jump(shot, destination, ShootJumpPower, seconds)
                                           : Tweens::Move(shot, destination, seconds);
  flight.SetEase(ShootEaseType).OnComplete(Guard([this, shot, dealsDamage] {
    shot->Destroy();
    OnShotArrived(dealsDamage);
  }));
}

void ShootNormalAttackAction::OnShotArrived(bool dealsDamage) {
  if (dealsDamage) {
    LandHit({.hitEffectObj = EffShootHit, .hitEffectPositionObjName = EffShootHitPositionObjectName});
    // A critical hit holds the end back until its shake is over. The check also waits for the
    // motion, so whichever of shot and motion finishes later decides.
    StartRoutine(attackEndCheck(this, ShowCritical() ? kCriticalShakeSeconds : 0));
  } else if (!IsNormalAttack()) {
    ShowHitOnly({.isShowHitEffect = false,
                 .hitEffectObj = EffShootHit,
                 .hitEffectPositionObjName = EffShootHitPositionObjectName});
  }
}

}  // namespace Lumo
