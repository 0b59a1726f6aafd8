// The panel of one of the player's skills: it shows the cool-down and the reservation, and turns taps into
// reservations.
#pragma once

#include "battle/skill/skill_use_controller.h"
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

class SkillPanelController : public SkillUseController {
 public:
  static constexpr float SKILL_EXPLANATION_TIME = 1;

  ui::Node Layout();

  void Init() override;
  // Charged; with `doMasking` it stays covered until the first recast ends.
  void PanelInit(bool doMasking);
  void ContainerInit() override { ContainerInit(false); }
  void ContainerInit(bool doMasking);
  void UpdateSkillIcon();

  void AddCoolTime(float seconds) override;
  void SubstractCoolTime(float seconds) override;
  void endCoolTime() override;
  bool isRecast() const override;
  virtual void RecastEndWork();
  void PanelActiveChange() { coolPassTime = coolTime; }

  // The manager has just queued it.
  void SkillReserve();
  void DispCancelSkill();
  void ForcedReserveCancel();
  void SkillUsed();
  void ChangeNormal() override;
  // Its owner has fallen, or is back.
  virtual void PanelOff();
  virtual void PanelComeback();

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

  void RestoreFromSaveData(const QuestBattleSaveSkillPanelData& record) override;

  Ref<UiImage> FillCover;
  Ref<UiText> textCoolTime;
  Ref<SceneObject> cannotUseSkillImg;
  Ref<UiImage> skillIcon;
  Ref<UiButton> button;
  Ref<PointerRelay> tapTrigger;
  bool IsChargeWorkStop = false;
  bool isDuringImageLoading = false;
  Color panelOnColor = {1, 1, 1, 0.8f};
  Color panelOffColor = {0, 0, 0, 0.8f};

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void coolTimeMainWork() override;
  // Logs an error, and gives null, when the group is not the player's.
  Ref<SkillPanelContainerController> Container() const;
  bool IsReservingTime() const;
  void HideEffects();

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
