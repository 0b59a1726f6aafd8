// The large panel of a raid's or a world boss's boss: face, level, attribute, HP number and gauge. Other enemies keep
// their small panels. Also the bar that a scene stretches by a share, and the raid's group of enemy skill slots.
#pragma once

#include "battle/hud/status_panel_controller.h"

namespace Lumo {

struct AdventWaveData;
struct EnemyUnitData;
struct UnitData;
class UiSlider;

class AdventBossStatusPanelController : public StatusPanelController {
 public:
  ui::Node Layout();
  using StatusPanelController::Init;
  void Reflect(GeneralUnitController& unit) override;
  // Level, attribute and face of the boss's record; shows the panel.
  virtual void Init(const Shared<EnemyUnitData>& enemyUnitData);
  // The boss of the last wave, at index 3 of the world boss's formation. A wave with fewer enemies has no boss to show,
  // and leaves the panel as it is.
  virtual void Init(const SharedList<AdventWaveData>& adventWaves);
  // The face, the attribute, the level and the name, together; the HP stays. While they are hidden, the panel says
  // that the boss is still to come.
  void BossInfoDisplay(bool doDisplay);

  const Shared<UnitData>& BossUnitData() const { return bossUnitData; }

 protected:
  Ref<UiImage> FaceImage;
  Ref<SceneObject> AttributeBgObject;
  Ref<UiText> hpText;
  Ref<UiSlider> hpGageSlider;
  Ref<UiText> nameText;
  Ref<SceneObject> unknownFace, unknownName;
  Shared<UnitData> bossUnitData;
  bool isInfoShown = true;  // a face that loads while the information is hidden stays hidden
};

// The raid's enemy manager leaves a panel of this type alone when it hides and shows the others.
class RaidBossStatusPanelController : public AdventBossStatusPanelController {};

// A bar whose width is a share of the width it had first.
class RaidBossHpBar : public Component {
 public:
  float NoHpWidthValue = 0.0001f;

  float LengthRatio() const { return lengthRatio; }
  void SetLengthRatio(float value);

 protected:
  void OnCreate() override { TakeRect(); }

 private:
  void TakeRect();

  bool isTaken = false;
  float originalWidth = 0;
  float lengthRatio = 1;
};

}  // namespace Lumo
