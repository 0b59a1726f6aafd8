// The small components that skill templates carry.
#pragma once

#include "base/shared.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class Animator;
class Camera;
class Canvas;
class SkillAnimationEvent;
struct SkeletonData;

// A cut-in is mirrored for a card character on the enemy side.
inline bool IsMirrored(const Ref<SceneObject>& skillPrefab) { return skillPrefab && skillPrefab->LocalScale().x == -1; }

// The effects of a skill that hits several units without a cut-in. The skill manager places them.
class MultiTargetSkillAnimation : public Component {
 public:
  enum class SkillEffectPositionType { Myselft, MyselftAttach, BattleStage };

  ui::Node SkillAttackEffect;
  SkillEffectPositionType skillEffectPositionType{};
  ui::Node HitEffect;
  std::string HitEffectPositionObjName;
  ui::Node MuzzleflashEffect;
  ui::Node ChargeEffect;
  ui::Node FinishBigbangEffect;
  std::string MotionName;
};

// Plays the overlay with the skill's name, whose own clip may shake the camera too.
class SkillAnimationCutinController : public Component {
 public:
  void CutinAnimeOn();
  void CutinAnimeOff();

  Ref<SkillAnimationEvent> skillAnimationEvent;

 private:
  void OnCreate() override;

  Ref<Animator> ani;
};

// Creates its effect when a clip sets IsEffectAppear.
class SkillEffectLoader : public Component {
 public:
  ui::Node LoadEffect;
  bool IsEffectAppear = false;
  bool IsEffectLoop = false;

 private:
  void OnFrame() override;

  bool isEffectPut = false;
};

// Corrects an effect in a mirrored template.
class SkillEffectReverseController : public Component {
 public:
  void Reverse();

  Ref<SceneObject> skillPrefab;
  Vec3 setReverseRotate;
  bool isReverseScaleZ = false;
  bool isReverseScaleX = false;
  bool isReversePosition = false;
  Vec3 set3dStartRotation;  // degrees, for its particles
};

// Swaps some objects for others in a mirrored template.
class SkillEffectReverseActiveController : public Component {
 public:
  Ref<SceneObject> skillPrefab;
  std::vector<Ref<SceneObject>> defaultObjects, reverseObjects;

 private:
  void OnFirstFrame() override;
};

// On a further camera of a template, which takes the skill camera's field of view.
class SubSkillCameraController : public Component {
 public:
  void Follow(const Camera& skillCamera);
};

// For a scene that previews templates: shows the one named like `parent`, and points the canvas at its camera.
class FindSkillCamera : public Component {
 public:
  void ChangeSkillCamera(const SceneObject& parent);
};

// For a scene that previews enemies' templates: fills their target slots with five dummies.
class EnemySkillPrefabSettingView : public Component {
 public:
  bool IsReverse = false;
  SharedList<SkeletonData> dummySkeletonDataAssets;

 private:
  void OnFirstFrame() override;
};

}  // namespace Lumo
