/*
 * Moves the battle camera by way of two helper objects: tweens move `dolly`, shakes act on
 * `tremor`, and `OnLateFrame` places the camera at their sum. Battle code partly calls it directly
 * and partly reaches it through signals, whose listeners are registered at start-up. `defaultPos`
 * is the rest that moves return to, and `FitToScreen` corrects its depth when the window changes.
 * The helpers exist only after the first frame, which is why several methods check for `dolly`.
 */
#include "battle/presentation/battle_camera_controller.h"

#include "battle/action/normal_attack_action.h"
#include "battle/data/game_speed_container.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/unit/effect_signals.h"
#include "core/device_options.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

// A sheet just in front of the lens, wide enough for any screen.
ui::Node Flash(Color color, float seconds, AnimationCurve alpha) {
  return ui::Solid(color)
      .Size(1000, 300)
      .Position({0, 0, 100})
      .Order(BattleOrder::Flash)
      .Hidden()
      .Do(Animating(AnimatorGraph().State("Flash", AnimationClip(seconds).Alpha("", std::move(alpha)))));
}

// The battle speed, as the battle announces it, reaches the scene's camera from the start of the run.
void FollowSpeed(float speed) { BattleCameraController::Instance()->GameSpeed = speed; }

// So do the shakes and flashes that attack motions call for.
void Shake(float seconds) { BattleCameraController::Instance()->CameraShake(seconds); }
void FlashWhite() { BattleCameraController::Instance()->DisplayFlashWhite(); }
void FlashRed() { BattleCameraController::Instance()->DisplayFlashRed(); }

// A critical hit shakes the camera and flashes it: white for the player's side, red for the other.
void ShowCritical(const GeneralUnitController& attacker, float seconds) {
  const auto camera = BattleCameraController::Instance();
  camera->CameraShake(seconds);
  if (attacker.IsPlayer()) {
    camera->DisplayFlashWhite();
  } else {
    camera->DisplayFlashRed();
  }
}

// Initialised for its side effect of registering the listeners. They look up the camera when a
// signal arrives, so none has to exist yet at this point.
[[maybe_unused]] const bool kListening = [] {
  BattleManager::OnSpeedReflected.AddListener(&FollowSpeed);
  NormalAttackAction::OnCriticalShown.AddListener(&ShowCritical);
  EffectSignals::OnShake.AddListener(&Shake);
  EffectSignals::OnFlashWhite.AddListener(&FlashWhite);
  EffectSignals::OnFlashRed.AddListener(&FlashRed);
  return true;
}();

}  // namespace

// The two short flashes begin at their brightest and fade out within 0.25 s. The third rises to
// full white by 0.35 s, holds it until 0.55 s and is gone after 1 s.
ui::Node BattleCameraController::Layout() {
  return ui::Stack({Flash(Color::White(), 0.25f, {{0, 0.55f}, {0.25f, 0}}).As(displayFlashWhite),
                    Flash(Color::Hex(0xe02020), 0.25f, {{0, 0.4f}, {0.25f, 0}}).As(displayFlashRed),
                    Flash(Color::White(), 1, {{0, 0}, {0.35f, 1}, {0.55f, 1}, {1, 0}}).As(fadeOutAndInWhite)})
      .Named("BattleCamera")
      .Position({0, 0, -800})
      .With<Camera>([](Camera& camera) {
        camera.orthographic = false;
        camera.depth = -1;
        camera.nearPlane = 1;
        camera.background = Color::Black();
      });
}

void BattleCameraController::OnFirstFrame() {
  defaultPos = Object()->WorldPosition();
  screenSize = {Screen::Width(), Screen::Height()};
  dolly = SceneObject::Create("CameraDolly", Object()->Parent());
  tremor = SceneObject::Create("CameraTremor", Object()->Parent());
  // The new dolly has to be put at the rest position, or the next `OnLateFrame` would pull the
  // camera to wherever the dolly was created.
  CameraSetDefaultPos();
  DisplayFlashOff();
}

void BattleCameraController::OnLateFrame() {
  // Runs first because it reads the depth that the screen adjustment gave the camera, which the
  // next line overwrites.
  FitToScreen();
  if (dolly) Object()->SetWorldPosition(dolly->WorldPosition() + tremor->LocalPosition());
}

void BattleCameraController::FitToScreen() {
  const std::pair size(Screen::Width(), Screen::Height());
  // The new size is stored even when there is no dolly yet; an unchanged size ends here.
  if (std::exchange(screenSize, size) == size || !dolly) return;
  ScreenUtil::Instance()->AdjustScreen(*GetComponent<Camera>());
  const float restDepth = Object()->WorldPosition().z;
  // A camera at rest moves with its rest; one in a zoom comes back to the new rest.
  if (dolly->WorldPosition() == defaultPos) dolly->SetWorldPosition(Vec3::From(defaultPos.XY(), restDepth));
  defaultPos.z = restDepth;
}

Tween BattleCameraController::MoveTo(Vec3 position, float seconds) {
  return Tweens::Move(dolly, position, BattleSeconds(seconds));
}

void BattleCameraController::Shake(float seconds, float strength, int vibrato) {
  // A shake that is cut short may leave an offset, so the tremor goes back to zero before the next
  // one starts.
  Tweens::Kill(tremor);
  tremor->SetLocalPosition({});
  Tweens::Shake(tremor, seconds, {strength, strength}, vibrato);
}

float BattleCameraController::limitPosX(DirectAttackType type, float x) const {
  const float fieldOfView = GetComponent<Camera>()->fieldOfView;
  // Limits exist for just these two fields of view; with others, or with type `None`, `x` passes
  // unchanged.
  if (type == DirectAttackType::None || (fieldOfView != 60 && fieldOfView != 76)) return x;
  const bool isCritical = type == DirectAttackType::Critical;
  // At 60, an `x` of 700 becomes 450 for a normal hit and 600 for a critical one; at 76 the
  // results are 320 and 420.
  const float limit = fieldOfView == 60 ? (isCritical ? limitX_ratio16_9_critical : limitX_ratio16_9_normal)
                                        : (isCritical ? limitX_ratio16_10_critical : limitX_ratio16_10_normal);
  return Clamp(x, -limit, limit);
}

void BattleCameraController::CameraZoomTarget(Vec3 target, float distance, DirectAttackType type) {
  MoveTo({limitPosX(type, target.x), target.y, distance}, 0.2f);
}

void BattleCameraController::CameraZoomTeam(bool isPlayerTeam) {
  MoveTo({isPlayerTeam ? -400.f : 400.f, 9, -550}, 0.2f);
}

void BattleCameraController::PanOfSkillStart(const GeneralUnitController& unit, Callback<> callback) {
  // Units without a body target are looked at by their own position.
  const Vec3 body = unit.ConditionEffBodyTarget ? unit.ConditionEffBodyTarget->WorldPosition() : unit.Position();
  MoveTo({body.x, body.y, -300}, 0.3f)
      .SetDelay(BattleSeconds(0.1f))
      .SetEase(Ease::InOutCubic)
      .OnComplete(std::move(callback));
}

void BattleCameraController::PanOfCriticalHit(const SceneObject& target) {
  Tweens::Sequence(this)
      .Append(MoveTo(Vec3::From(target.WorldPosition().XY(), -400), 0.2f))
      .AppendInterval(BattleSeconds(0.2f))
      .AppendCallback(Guard([this] { Shake(0.6f, 30, 30); }))
      .AppendInterval(0.6f)
      .Append(MoveTo(defaultPos, 0.2f));
}

void BattleCameraController::CameraMoveDefaultPos(float seconds) {
  // A camera already at rest gets no tween.
  if (dolly && dolly->WorldPosition() != defaultPos) MoveTo(defaultPos, seconds);
}

void BattleCameraController::CameraSetDefaultPos() {
  if (!dolly) return;
  dolly->SetWorldPosition(defaultPos);
  // The camera is set along with the dolly, so it is in place without waiting for the next
  // `OnLateFrame`.
  Object()->SetWorldPosition(defaultPos);
}

void BattleCameraController::CameraShake(float seconds) { Shake(BattleSeconds(seconds), 80, 50); }

void BattleCameraController::CameraMoveSlowAction(bool isZoom) {
  if (isZoom) MoveTo(dolly->WorldPosition() + Vec3{0, 0, 20}, 0.2f);
}

void BattleCameraController::Replay(const Ref<SceneObject>& flash) {
  // Switching off first makes a flash that is still active start again from its beginning.
  flash->SetActive(false);
  flash->SetActive(true);
}

void BattleCameraController::DisplayFlashOff() {
  for (const auto& flash : {displayFlashWhite, displayFlashRed, fadeOutAndInWhite}) flash->SetActive(false);
}

}  // namespace Lumo
