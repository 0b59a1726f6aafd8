// Directs how a special attack is shown: the skill's name, the dark background, the camera, the cut-in, the user's
// step forward and the effects. It hears the skill manager's events, and calls it back as the attack lands
// (skillTriggering) and once it has ended (goBackNormalWork). Only the waits in BattleSeconds follow the battle speed.
//
// It stands on the skill manager's own object, beside it in the HUD.
#pragma once

#include "battle/data/unit_list.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleSkillManager;
class MultiTargetSkillAnimation;
class SkillAnimationController;
class SkillNameController;

class SpecialAttackDirector : public Component {
 public:
  static constexpr int NOTCUTIN_BG_ORDER = 1;
  static constexpr int CUTIN_BG_ORDER = 200;

  // The director beside a skill manager; null when it has none.
  static Ref<SpecialAttackDirector> Of(const BattleSkillManager& skills);

  // Starts to hear the skill manager.
  void Direct(const Ref<BattleSkillManager>& skillManager);

  // The cut-in's animation has ended.
  void CutinSkillEnd();
  void WaveClearBgEffect(bool isOn);
  void DisableSkillBG();

  // Bound by BattleHud.
  Ref<SkillAnimationController> skillAnimationController;
  Ref<SkillNameController> SkillNameWindow;
  Ref<SceneObject> ObjNoneCutinBg;

 private:
  void Init();
  void Present(bool withCutin);
  void StartWithoutCutin(bool isLargeEnemy);
  void cutinSkillStart(const UnitList& targetUnitList);
  void IntroduceEnemyCutin(Callback<> speak);
  void OnCompleteCutinSkillIntroduction() { tweenCutinSkillIntroduction = nullptr; }
  Routine playCutinSkillVoice(UnitList targets);
  Routine StartSkillMiddleAction();
  void undamagingSkillStart(const UnitList& targetUnits, bool isMoveCamera);
  void singleTargetSkillStart();
  void skipCutinSkillStart();
  Routine singleTargetSkillSequence(UnitRef targetUnit, bool isMoveCamera);
  void singleTargetSkillEnd();
  void multiTargetSkillStart(bool isLargeEnemy);
  Routine multiTargetSkillSequence(bool isLargeEnemy);
  void multiTargetSkillHitOnly();
  void multiTargetSkillAttackEffectPlay(const std::string& effId, int eventInt);
  void multiTargetSkillFinishEffectPlay();
  void multiTargetSkillMuzzleflashPlay();
  void multiTargetSkillDamageEnd(Vec3 moveBackPos, int baseSortingOrder);
  Vec3 multiAttackSkillEffectPos() const;
  Vec3 multiAttackSkillEffectBattleFieldPos() const;
  void StartExAttack(const UnitList& allyUnits, const UnitList& enemyUnits);
  Routine exAttackSequence(UnitList allyUnits, UnitList enemyUnits);
  void Stopping();
  void Stopped();
  void HideCutinStage();

  void OpenStage();
  void CloseStage();
  Routine WindUp();
  Routine StepForward(float seconds);
  Ref<SceneObject> PlaceEffect(const ui::Node& effect, Vec3 position);
  static void effectEnchant(const GeneralUnitController& unit);
  void skillBgCtr(bool isDisp, bool isCutin);

  Ref<BattleSkillManager> skills;
  Ref<SceneObject> nowSkillPrefab;
  Ref<MultiTargetSkillAnimation> currentMultiTargetSkillAnimation;
  Tween tweenCutinSkillIntroduction;
  Tween tweenSkillBg;
  Tween tweenHideField;
  Tween tweenWaveClear;
  bool isDisabledSkillBg = false;
};

}  // namespace Lumo
