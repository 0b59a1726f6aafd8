// The battle's perspective camera: short moves, shakes and full-screen flashes, all shortened by the battle speed.
#pragma once

#include <utility>

#include "battle/core/battle_manager.h"
#include "core/singleton.h"
#include "engine/animation/tween.h"

namespace Lumo {

class BattleCameraController : public SingletonSceneAgent<BattleCameraController> {
 public:
  enum class DirectAttackType { None, Normal, Critical };

  ui::Node Layout();

  // `distance` is the depth that the camera moves to.
  void CameraZoomTarget(Vec3 target, float distance, DirectAttackType type);
  void CameraZoomTeam(bool isPlayerTeam);
  void PanOfSkillStart(const GeneralUnitController& unit, Callback<> callback);
  void PanOfCriticalHit(const SceneObject& target);
  void CameraMoveDefaultPos(float seconds);
  void CameraSetDefaultPos();
  void CameraShake(float seconds);
  void CameraMoveSlowAction(bool isZoom);

  void DisplayFlashWhite() { Replay(displayFlashWhite); }
  void DisplayFlashRed() { Replay(displayFlashRed); }
  void FadeOutInStart() { Replay(fadeOutAndInWhite); }
  void DisplayFlashOff();

  Vec3 defaultPos;
  float GameSpeed = 1;
  BattleManager::ModeType modeType = BattleManager::ModeType::Normal;  // the scene's own, not the battle manager's
  // How far to the side a zoom may look, at the fields of view 60 and 76.
  float limitX_ratio16_9_normal = 450;
  float limitX_ratio16_9_critical = 600;
  float limitX_ratio16_10_normal = 320;
  float limitX_ratio16_10_critical = 420;

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;
  // A window that changes its shape gets the rest depth of its new aspect ratio.
  void FitToScreen();

  float limitPosX(DirectAttackType type, float x) const;
  Tween MoveTo(Vec3 position, float seconds);
  void Shake(float seconds, float strength, int vibrato);
  static void Replay(const Ref<SceneObject>& flash);

  Ref<SceneObject> displayFlashWhite;
  Ref<SceneObject> displayFlashRed;
  Ref<SceneObject> fadeOutAndInWhite;
  // Moves and shakes act on these two, and the camera stands at their sum. A shake during a move would otherwise end
  // where it began, and leave the camera zoomed in.
  Ref<SceneObject> dolly;
  Ref<SceneObject> tremor;
  std::pair<int, int> screenSize;
};

}  // namespace Lumo
