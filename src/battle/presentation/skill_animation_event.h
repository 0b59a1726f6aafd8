// Sits on a cut-in template's "CanStop_base". It puts copies of the targets' figures into the template's slots, and
// answers the events of its clip, which are named like the operations below.
#pragma once

#include "base/random.h"
#include "battle/data/unit_list.h"
#include "engine/scene/component.h"

namespace Lumo {

class Animator;
class Particles;
class SkeletonAnimation;
struct SkillData;
class SkillAnimationCutinController;
struct AnimationEvent;

class SkillAnimationEvent : public Component {
 public:
  using PlayMovieHandler = Callback<Routine(std::string)>;
  struct CutinReverseAdjustData {
    Ref<SceneObject> CutinObject;
    Vec2 ReversPosition;
  };

  static constexpr int kLayer = 8;  // all that the skill camera sees
  static constexpr float AdjustPositionX = 0, AdjustPositionY = 130;

  // Fetches the movies and sounds that the clips name. It works on an inactive template.
  Routine LoadResources();
  // Loads what the cut-ins of these skills need, so that their first use does not stall: one template a frame, set up
  // under `parent` and destroyed again, so that many of them do not freeze the screen. The battle's loading is handed
  // it.
  static Routine PrepareCutins(SharedList<SkillData> skills, Ref<SceneObject> parent);
  void SkillStart(const UnitList& targets, Callback<> endAction, PlayMovieHandler movieHandler, bool facesRight);

  void SkillAnimeEnd() { std::exchange(skillEndAction, nullptr)(); }
  void SlowSet(float speed);
  void StopAnim(float seconds);
  void Pause();
  void Resume();
  void GabureShort(float seconds) { StartShake(3, seconds); }
  void GabureMiddle(float seconds) { StartShake(6, seconds); }
  void GabureLarge(float seconds) { StartShake(14, seconds); }
  void GabureReset();
  void SetMaxGabereStrong(int strength) { maxGabureStrong = static_cast<float>(strength); }
  void cameraPositionReset() { MoveCamera({}); }
  void cutinAnimeOn();
  void cutinAnimeOff();
  void cinemaBarOn();
  void cinemaBarAddDisplaySide();
  void PlayEnemyAnimation(const std::string& motion);
  void StopEnemyMotion() { HoldTargets(true); }
  void StartEnemyMotion() { HoldTargets(false); }
  void AllyOnlySilhouette(const std::string& color);
  void AllyOnlySilhouetteReset() { AllyOnlySilhouette("#ffffff"); }
  void EnemyOnlySilhouette(const std::string& color);
  void EnemyOnlySilhouetteReset() { EnemyOnlySilhouette("#ffffff"); }
  // "sheet,cue", or a cue of CueSheetName.
  void PlaySe(const std::string& sound);
  void PlayJingle(const std::string& sound);
  void PlayMovie(const std::string& name);
  void ChangeSortingOrderAllySpine(int order);
  void ChangeSortingOrderEnemySpine(int order);

  // For previews of templates, which bring their own targets.
  void SetExtraLargeEnemy(const GeneralUnitController& enemy);
  void HitTargetDummyExtraLargeEnemy(const Ref<SceneObject>& parent);
  void HitTargetDummySet(std::vector<Ref<SceneObject>> dummies) { hitTargetObjectList = std::move(dummies); }

  // From the template.
  std::string CueSheetName;
  Ref<SkillAnimationCutinController> skillAnimationCutinController;
  std::vector<Ref<SceneObject>> EffectBoxList, NonStopEffectBoxList, NonSlowEffectBoxList;
  Ref<SceneObject> multiHitRoot;
  std::vector<Ref<SceneObject>> multiHitEnemys;
  std::vector<Ref<SceneObject>> cinemaBar;
  bool isExtraLargeEnemy = false;
  // How a mirrored template keeps its lettering readable.
  bool isSkillCutinNotRevers = false;
  Vec2 skillCutinReversAdjustPos;
  float skillCutinReversAdjustRot = 0;
  std::vector<CutinReverseAdjustData> cutinReverseAdjustData;

  // Driven by the clip.
  float skillAnimationPlaySpeed = 1;
  float GabureStrongRate = 0;  // of the continuous shake, from 0 to 1

 private:
  using Figures = std::vector<Ref<SkeletonAnimation>>;

  void OnCreate() override;
  void OnFrame() override;
  void Dispatch(const AnimationEvent& event);
  void loadTargets(const UnitList& targets);
  Ref<SceneObject> CopyBody(const GeneralUnitController& unit, const Ref<SceneObject>& slot) const;
  void skillRevers();
  void SetSpeed(float speed);
  void HoldTargets(bool isHeld);
  Routine HoldWhile(Routine pastime);
  void StartShake(float strength, float seconds);
  Routine Shake(float strength, float seconds);
  float EitherWay(float distance);
  void MoveCamera(Vec3 position);
  std::optional<std::pair<std::string, std::string>> SheetAndCue(const std::string& sound) const;

  Callback<> skillEndAction;
  PlayMovieHandler playMovie;
  bool isSkillUserFacingRight = true;
  Ref<SceneObject> skillPrefab, skillCamera, skillNameCutinObj, skillNameObj;
  Ref<Animator> animator;
  Figures skillAllySkeletonAnimationArray, enemySkeletonAnimationList;
  std::vector<Ref<SceneObject>> hitTargetObjectList;
  Ref<SceneObject> extraLargeEnemyPrefab;
  std::vector<Ref<Particles>> allEffectList, nonStopEffectList, nonSlowEffectList;
  Vec3 cutinObjBasePos;
  float lastPlaySpeed = 1;
  bool isAnimeStop = false;  // a stop, a movie or the targets' freeze holds the animation
  float maxGabureStrong = 30;
  std::vector<RoutineHandle> gabureCoroutines;
  Random random;  // its own, so that skipping a cut-in does not change the battle's rolls
};

}  // namespace Lumo
