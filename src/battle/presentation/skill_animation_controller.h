// Creates, starts and ends the cut-in animation of a special attack, with the fades around it and its movies.
#pragma once

#include "battle/data/unit_list.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class Animator;
class BattleSkillManager;
class Canvas;
class SpecialAttack;

class SkillAnimationController : public Component {
 public:
  ui::Node Layout();
  // Always leads to EndSkillAnime, in a later frame: also when the template is missing; `ended` follows it.
  void SkillStart(const Ref<SpecialAttack>& specialAttack, const UnitList& targets, Callback<> ended);
  void EndSkillAnime();
  // Leaves the rest of the attack to the skill manager.
  void ForceEndSkillAnime();
  // A cut-in is on the screen, from its start until the white flash that ends it has cleared it away.
  bool IsCoveringField() const { return nowPlaySkillAnimeObj && nowPlaySkillAnimeObj->IsActiveInHierarchy(); }
  void FadeOutBlackStart();
  void FadeOutBlackOff();
  Routine PlayMovie(std::string fileName);
  // The battle's cameras, off while a cut-in covers the field.
  void BattleCameraActivate(bool active);

  Ref<BattleSkillManager> skillManager;

 private:
  void ReturnToField();
  void ClearStage();

  Ref<Canvas> trgCanvas;
  Ref<SceneObject> movieRoot;
  Ref<SceneObject> nowPlaySkillAnimeObj;
  Ref<Animator> fadeoutWhiteObj;
  Ref<Animator> FadeoutBlackBigEnemy;
  Callback<> cutinEnded;
};

}  // namespace Lumo
