// The panels that show a unit's level, attribute, HP and the icons of the states that special attacks gave it.
#pragma once

#include <map>

#include "base/event.h"
#include "battle/data/unit_list.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiButton;
class UiGroup;
class UiImage;
class UiSlider;
class UiText;
class UnitCondition;

class StatusPanelController : public Component {
 public:
  static constexpr char LevelDisplayFormat[] = "Lv.{0}";
  static constexpr char StatusIconAssetbundleName[] = "stateicon";
  static constexpr int kMaxIcons = 5;

  // HP as the battle writes every figure, damage and score alike: with thousands separators.
  static std::string HpText(int hp);

  virtual void Init(GeneralUnitController& unit);
  virtual void Reflect(GeneralUnitController& unit);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  bool CanHide = false;  // hidden once its unit is dead
  Event<GeneralUnitController&> onInitFinish;

 protected:
  ui::Node IconAnchors();
  void PlayShake();
  // Lets the gauge of the lost HP catch up, through `set`, after a moment.
  Tween TrailGauge(float from, float to, Callback<void(float)> set);

  Ref<UiText> LevelText;
  Ref<UiImage> AttributeIcon;

 private:
  static Shared<Sprite> GetAttributeIcon(const GeneralUnitController& unit);
  void updateStatusIcon(const UnitCondition& condition);
  void addStatusIcon(const std::string& prefabName);
  void removeStatusIcon(const std::string& iconKey);
  void AlignStatusIcon();
  void blinkStatusIcon(const std::string& iconKey, bool doBlink);

  Ref<SceneObject> statusIconsRoot;
  std::vector<Ref<SceneObject>> statusIconTransforms;
  std::map<std::string, Ref<SceneObject>> statusIconDic;
  Tween shakeTweener;
};

// Also the button that picks the singer for the music switch.
class FixedAllyStatusPanelController : public StatusPanelController {
 public:
  static constexpr float HpGageBlinkingPercentage = 0.3f;

  ui::Node Layout();
  void Init(GeneralUnitController& unit) override;
  void Reflect(GeneralUnitController& unit) override;
  void StartSelecting(Callback<> onSelected);
  void FinishSelecting();
  void SetMusicActiveSkillReserveNumber(int number);

  Ref<UiImage> faceIcon;
  UnitRef allyUnitController;

 private:
  void ShowHp(int newHp, int maxHp);
  void ReflectHp(int newHp, int maxHp);
  void ReflectHpEmphasis(int newHp, int maxHp);
  void ReflectHpNoEmphasis();

  Ref<UiText> hpText;
  Ref<UiImage> hpGageImage;
  Ref<UiImage> hpDeltaGageImage;
  Ref<UiGroup> hpGagesCanvasGroup;
  Ref<SceneObject> selectIndicatorRoot;
  Ref<UiButton> selectButton;
  Ref<SceneObject> reserveNumberRoot;
  Ref<UiText> reserveNumberText;
  std::vector<Ref<SceneObject>> musicEffectingEffects;
  int hp = 0;  // as shown
  Tween hpGageBlinkingTweener;
  Tween hpDeltaGageTweenSequence;
};

class FixedEnemyStatusPanelController : public StatusPanelController {
 public:
  ui::Node Layout();
  void Init(GeneralUnitController& unit) override;
  void Reflect(GeneralUnitController& unit) override;

 private:
  void ShowHp(int newHp, int maxHp);
  void ReflectHp(int newHp, int maxHp);

  Ref<UiText> unitNameText;
  Ref<UiText> hpText;
  Ref<UiSlider> hpGageSlider;
  Ref<UiSlider> hpDeltaGageSlider;
  int hp = 0;  // as shown
  Tween hpDeltaGageTweenSequence;
};

// A small panel in the field that follows its unit.
class MobileStatusPanelController : public StatusPanelController {
 public:
  ui::Node Layout();
  using StatusPanelController::Init;
  virtual void Init(GeneralUnitController& unit, const Ref<SceneObject>& lead);
  void Reflect(GeneralUnitController& unit) override;
  void ChangeHpBarColor(Color color);

  float adjustX = 0;
  float adjustY = 0;

 private:
  void OnFrame() override { Follow(); }
  void Follow();

  Ref<SceneObject> leadObject;
  Ref<UiSlider> HpSlider;
  Ref<UiImage> hpMeter;
  Ref<UiImage> bg;
  Ref<UiImage> bossBg;
  Ref<UiImage> bossIcon;
  Ref<UiImage> superEvolutionBg;
  Ref<UiImage> superEvolutionAttributeFrame;
};

}  // namespace Lumo
