// The panel of one of the player's skills: it shows its skill's cool-down and reservation as the skill announces
// them, and turns taps into reservations. The skill (skill/player_skill_controller.h) sits on the same object.
#pragma once

#include "battle/skill/player_skill_controller.h"
#include "core/singleton.h"
#include "engine/animation/curve.h"
#include "engine/ui/node.h"

namespace Lumo {

class PointerRelay;
class SkillPanelContainerController;
class TweenScale;
class UiButton;
class UiImage;
class UiText;

// The tap animation that all panels share.
class BattleUIEntity : public SingletonSceneAgent<BattleUIEntity> {
 public:
  float fSkillButtonAnimDuration = 0.12f;
  float fSkillButtonAnimScale = 1.15f;
  AnimationCurve animCurveSkillButton = {{0, 0}, {0.5f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
};

class SkillPanelController : public Component {
 public:
  static constexpr float SKILL_EXPLANATION_TIME = 1;

  ui::Node Layout();
  // From here on it shows the skill, and hands the container its taps.
  void Hear(const Ref<PlayerSkillController>& shown, const Ref<SkillPanelContainerController>& panels);
  const Ref<PlayerSkillController>& Skill() const { return skill; }

  // `setPt` is the share of the cover that is gone.
  virtual void PanelDispCtr(float setPt);
  virtual void coolTimeDraw();
  virtual void DispReserveNum();
  void panelRenew();
  void CanNotuseSkillImgDispCtr(bool isCannot);
  void RecastEndEffectOn() { effChargeEnd->SetActive(true); }
  void RecastEndEffectOff() { effChargeEnd->SetActive(false); }

  void BtPush();
  void BtRelease() { isTap = false; }
  void BtTap();
  void endAnimSkillTapAnim();

  Ref<UiImage> FillCover;
  Ref<UiText> textCoolTime;
  Ref<SceneObject> cannotUseSkillImg;
  Ref<UiImage> skillIcon;
  Ref<UiButton> button;
  Ref<PointerRelay> tapTrigger;
  bool isDuringImageLoading = false;
  Color panelOnColor = {1, 1, 1, 0.8f};
  Color panelOffColor = {0, 0, 0, 0.8f};

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  virtual void Show(PlayerSkillChange change);
  // Logs an error, and gives null, when it has no container.
  Ref<SkillPanelContainerController> Container() const;
  // A tap is taken only while the units move or fight and no ally's skill runs.
  bool IsReservingTime() const;
  void HideEffects();
  void UpdateSkillIcon();

  Ref<PlayerSkillController> skill;
  Ref<SkillPanelContainerController> container;
  Ref<SceneObject> effReserve;
  Ref<SceneObject> effSkillStart;
  Ref<SceneObject> effChargeEnd;

 private:
  void skillPopupOpen();
  void CanNotUseSkillPopupOpen();
  void Flash(const Ref<SceneObject>& effect);

  Ref<SceneObject> ReserveNumObj;
  Ref<UiText> ReserveNumText;
  Ref<SceneObject> effCooltimeInc;
  Ref<SceneObject> effCooltimeDec;
  Ref<TweenScale> tweenScale;
  bool isTap = false;
  float tapTime = 0;
};

}  // namespace Lumo
