// The numbers and marks that pop up over one slot's unit.
#pragma once

#include <optional>
#include <vector>

#include "base/shared.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class Animator;
class Camera;
class SkillAnimationController;
class SkillNameController;
class UiGroup;
class UiText;
struct DamageData;

class PopupPointController : public Component {
 public:
  static constexpr float DAMAGE_DISP_TIME = 3;
  static constexpr float kDamageBeat = 0.4f;  // between the figures of hits that land at once
  // Where its figures and marks may spring to, around its point, in the units of the battle's world there: the
  // labels of the states that a hit gives rise above it.
  static constexpr Rect kFiguresBox = {-160, -95, 320, 210};
  static constexpr float adjustX = 0, adjustY = 20;

  ui::Node Layout();
  void SetPosition(const Ref<SceneObject>& anchor);
  void DamagePopup(const Shared<DamageData>& damageData);
  void RecoveryPopup(int recoveryPoint);
  void CounterPopUp();
  void AdditionalAttackpopUp();
  void MissAttackpopUp(Vec3 unitPosition);
  void DeathPopUp();

  // Around the texts shown now, on the HUD's canvas; none while nothing shows.
  std::optional<Rect> ShownBox() const;

 private:
  struct NumberFont {
    float size;
    Color color;
  };
  static const NumberFont DmgPtFontCritical, DmgPtFontNomal, DmgPtFontWeak, DmgPtFontResist;
  static constexpr Vec3 attackObjLocalPos = {0, 70, 0};

  void init();
  void FindBattleParts();
  // The popups stand on the HUD's canvas, in front of its panels and the skill's name: a point of the battle's world
  // is placed where the battle's camera shows it, at the size that the camera gives it there.
  Vec3 CanvasPoint(Vec3 world);
  float CanvasScale(Vec3 world);
  // The figures stand where the camera shows their unit now, below the skill's name while it is shown, off the HUD's
  // panels and aside from the figures of the units beside it (FigureSpacing); they are hidden while the battle's
  // camera does not show the field or a cut-in covers it.
  void UpdatePosition();
  void KeepBelowSkillName(float scale);
  void KeepOffHud(const std::vector<Rect>& parts);
  void OnLateFrame() override;
  void otherAnimeSetting();
  void Appear();
  void ShowPart(const Ref<SceneObject>& part);
  void ShowNumber(UiText& text, int points);
  void PlayAttackMark(Vec3 position, const char* animation);
  void damagePtAnimationPlay(int value);
  void ShowDamage(const DamageData& damage);
  void ShowNextDamageLater();

  Ref<UiText> PointText;
  Ref<UiText> AttachPointText;
  Ref<UiText> RecoveryText;
  Ref<SceneObject> ImgCritical;
  Ref<SceneObject> ImgWeak;
  Ref<SceneObject> ImgCriticalAndWeak;
  Ref<SceneObject> ImgResist;
  Ref<SceneObject> ImgTxtDeath;
  Ref<SceneObject> AttackObj;  // holds the counter, additional-attack and miss marks
  Ref<Animator> aniAddAttack;
  Ref<Animator> aniDeath;
  Ref<SceneObject> targetTransform;
  Ref<Camera> worldCamera;  // the battle's, and its skill's name, found on first use
  Ref<SkillNameController> skillName;
  Ref<SceneObject> hudParts;  // the HUD's panels, plates and buttons
  Ref<SkillAnimationController> cutins;
  Ref<UiGroup> group;
  std::vector<int> dmgPtRecord;           // one entry for each popup still on screen
  SharedList<DamageData> waitingDamages;  // copies of the hits whose figures follow the one shown, a beat apart
  int64_t damageShownFrame = -1;
  RoutineHandle recoveryCoroutine;
};

}  // namespace Lumo
